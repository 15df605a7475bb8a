/*
 * Finds a member's stored text; the returned pointer refers into the map.
 */
#include "engine/assets/DataAsset.h"

namespace engine {

const std::string* DataAsset::GetString(std::string_view key) const {
    auto it = fields_.find(key);
    return it == fields_.end() ? nullptr : &it->second;
}

} // namespace engine
