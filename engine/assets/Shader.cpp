#include "engine/assets/Shader.h"

#include <map>

namespace engine {

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    // Shaders are names without state, so one instance per name serves every world.
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    auto it = shaders.find(name);
    if (it == shaders.end())
        it = shaders.emplace(std::string(name), std::make_shared<Shader>(std::string(name))).first;
    return it->second;
}

} // namespace engine
