/*
 * Enters Pool<> with its default template arguments in the type registry.
 */
#include "foundation/util/UtilTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/util/Pool.h"

namespace ZeltUtility {

void RegisterUtilTypes() {
    engine::TypeRegistry::Register<Pool<>>();
}

} // namespace ZeltUtility
