#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A shader is a name the renderer implements on the CPU; materials carry its properties.
// Built in: "UI/Default" (texture times vertex colour) and "UI/Grey" (the same, turned to its
// luminance grey). Other names are valid and left to whoever draws with them.
class Shader : public Object {
    ENGINE_TYPE(Shader, Object)

public:
    Shader() : Shader("UI/Default") {}
    explicit Shader(std::string name) : Object(std::move(name)) {}

    // The one shared Shader of a name; an empty name gives nullptr.
    static std::shared_ptr<Shader> Find(std::string_view name);

    static constexpr std::string_view kUIDefault = "UI/Default";
    static constexpr std::string_view kUIGrey = "UI/Grey";
};

} // namespace engine
