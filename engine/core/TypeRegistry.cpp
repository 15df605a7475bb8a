/*
 * Keeps the records of registered classes in one map keyed by type name and answers by-name
 * requests from them. A finished record arrives through Add, which takes ownership; from then on
 * Find and Get hand out pointers and references to it. Member lookups climb from a type to its
 * bases, and reading, writing and invoking start with such a lookup before running the stored
 * accessor.
 */
#include "engine/core/TypeRegistry.h"

#include <map>

namespace engine {
namespace {

// A function-local static, so the map exists at its first use even when a class registers during
// static initialisation. std::less<> allows lookup by string_view without building a std::string.
std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& Types() {
    static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types;
    return types;
}

} // namespace

bool TypeInfo::IsSubclassOf(const TypeInfo& other) const {
    for (const TypeInfo* t = base_; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!factory_) throw std::logic_error("Type " + name_ + " cannot be created by name");
    return factory_();
}

// The nearest declaration wins: a derived field hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const FieldInfo& f : t->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const MethodInfo& m : t->methods_)
            if (m.name == name) return &m;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base_)
        chain.push_back(t);
    std::vector<const FieldInfo*> result;
    // The chain was gathered from derived to base, so it is read backwards: for Transform it
    // starts Transform, Component, and Component's fields come out before Transform's.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->fields_)
            result.push_back(&f);
    return result;
}

Value TypeInfo::GetField(const Object& object, std::string_view name) const {
    const FieldInfo* field = FindField(name);
    if (!field)
        throw UnknownMemberException("Type " + name_ + " has no field '" + std::string(name) + "'");
    return field->get(object);
}

void TypeInfo::SetField(Object& object, std::string_view name, const Value& value) const {
    const FieldInfo* field = FindField(name);
    if (!field)
        throw UnknownMemberException("Type " + name_ + " has no field '" + std::string(name) + "'");
    if (!field->set)
        throw ArgumentMismatchException("argument mismatch: field '" + field->name + "' of " +
                                        name_ + " is read-only");
    field->set(object, value);
}

Value TypeInfo::InvokeMethod(Object& object, std::string_view name,
                             std::span<const Value> args) const {
    const MethodInfo* method = FindMethod(name);
    if (!method)
        throw UnknownMemberException("Type " + name_ + " has no method '" + std::string(name) +
                                     "'");
    return method->invoke(object, args);
}

const TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    auto& types = Types();
    // Checked before inserting, because emplace would drop a duplicate record and leave stored
    // referring to a destroyed object.
    if (types.count(info->name()))
        throw std::logic_error("Two classes register the type name " + info->name());
    TypeInfo& stored = *info;
    types.emplace(info->name(), std::move(info));
    return stored;
}

// Nothing is registered on demand here: a class whose TypeOf has not run yet gives nullptr.
const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& types = Types();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second.get();
}

const TypeInfo& TypeRegistry::Get(std::string_view name) {
    if (const TypeInfo* t = Find(name)) return *t;
    throw UnknownMemberException("Unknown type '" + std::string(name) + "'");
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) {
    return Get(name).Create();
}

std::vector<const TypeInfo*> TypeRegistry::types() {
    std::vector<const TypeInfo*> result;
    for (const auto& [name, info] : Types())
        result.push_back(info.get());
    return result;
}

} // namespace engine
