#pragma once

namespace ZeltUtility {

// Makes this folder's components reachable by name (templates, by-name calls). Safe to call
// more than once.
void RegisterUtilTypes();

} // namespace ZeltUtility
