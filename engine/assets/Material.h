#pragma once

#include "engine/assets/Shader.h"
#include "engine/assets/Texture.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A shader name with a bag of named properties. Reading a property that was never set gives
// the type's zero (white for "_Color"), as renderers expect of an unset uniform.
class Material : public Object {
    ENGINE_TYPE(Material, Object)

public:
    Material() : Material(Shader::Find(Shader::kUIDefault)) {}
    explicit Material(std::shared_ptr<Shader> shader);
    // A copy of the source's shader and properties.
    explicit Material(const Material& source);

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader);

    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vector4 value);
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);

    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Matrix4x4 GetMatrix(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    // Property names in name order.
    std::vector<std::string> GetPropertyNames() const;

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> value) {
        SetTexture("_MainTex", std::move(value));
    }

    // Moves on with every property or shader change, for renderers that cache per material.
    std::uint64_t version() const { return version_; }

private:
    using Property = std::variant<float, Color, Vector4, Matrix4x4, std::shared_ptr<Texture>>;
    template <class T>
    const T* Find(std::string_view name) const;
    void Put(std::string_view name, Property value);

    std::shared_ptr<Shader> shader_;
    std::map<std::string, Property, std::less<>> properties_;
    std::uint64_t version_ = 1;
};

} // namespace engine
