/*
 * Stores shader properties as typed variants in one map keyed by name. The setters go through Put,
 * which replaces the value and raises the version, and the typed getters go through Find and fall
 * back to a default. A name holds one value, so setting it with another type discards the old one.
 */
#include "engine/assets/Material.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    SetName(shader_ ? shader_->name() : std::string());
}

// Textures and the shader are shared with the source, not duplicated, and the version starts again
// at 1.
Material::Material(const Material& source)
    : Object(source.name()), shader_(source.shader_), properties_(source.properties_) {}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    shader_ = std::move(shader);
    ++version_;
}

// Returns nullptr both for a missing name and for a value of another type, so GetFloat on a stored
// colour gives 0.
template <class T>
const T* Material::Find(std::string_view name) const {
    auto it = properties_.find(name);
    return it == properties_.end() ? nullptr : std::get_if<T>(&it->second);
}

void Material::Put(std::string_view name, Property value) {
    auto it = properties_.find(name);
    if (it == properties_.end())
        properties_.emplace(std::string(name), std::move(value));
    else
        it->second = std::move(value);
    // Raised even when the new value equals the old one.
    ++version_;
}

void Material::SetFloat(std::string_view name, float value) {
    Put(name, value);
}
void Material::SetColor(std::string_view name, Color value) {
    Put(name, value);
}
void Material::SetVector(std::string_view name, Vector4 value) {
    Put(name, value);
}
void Material::SetMatrix(std::string_view name, const Matrix4x4& value) {
    Put(name, value);
}
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    Put(name, std::move(value));
}

float Material::GetFloat(std::string_view name) const {
    const float* v = Find<float>(name);
    return v ? *v : 0.0f;
}

Color Material::GetColor(std::string_view name) const {
    if (const Color* v = Find<Color>(name)) return *v;
    // Colours and vectors read as each other, component by component: SetVector with (1, 0, 0, 1)
    // reads back as opaque red.
    if (const Vector4* v = Find<Vector4>(name)) return Color(v->x, v->y, v->z, v->w);
    return name == "_Color" ? Color::white : Color(0, 0, 0, 0);
}

Vector4 Material::GetVector(std::string_view name) const {
    if (const Vector4* v = Find<Vector4>(name)) return *v;
    if (const Color* v = Find<Color>(name)) return Vector4(v->r, v->g, v->b, v->a);
    return Vector4(0, 0, 0, 0);
}

Matrix4x4 Material::GetMatrix(std::string_view name) const {
    const Matrix4x4* v = Find<Matrix4x4>(name);
    return v ? *v : Matrix4x4::identity;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto* v = Find<std::shared_ptr<Texture>>(name);
    return v ? *v : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    return properties_.find(name) != properties_.end();
}

std::vector<std::string> Material::GetPropertyNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : properties_)
        names.push_back(name);
    return names;
}

} // namespace engine
