#pragma once

#include "foundation/json/JCollection.h"

#include <string>
#include <string_view>
#include <vector>

namespace KPlugin::Data::Json {

// Implemented by types that can describe themselves as a JSON object (JArray::From).
class IToJson {
public:
    virtual ~IToJson() = default;
    virtual JObject ToJson() const = 0;
};

// A JSON object: members in insertion order, keys compared byte for byte. Each member's key
// lives in the object's own table; a stored node's Name is set to its key as well, but
// writing, copying, merging and enumerating always take the key from the table, so a node held
// under two keys is still written under each of them.
class JObject : public JCollection {
public:
    static bool Holds(detail::Kind kind) { return kind == detail::Kind::Object; }
    static constexpr const char* FullName = "KPlugin.Data.Json.JObject";

    struct Member {
        std::string Key;
        JToken Value;
    };

    // No node; use New() for an empty object.
    JObject() noexcept = default;
    JObject(std::nullptr_t) noexcept {}
    static JObject New();

    // The same as Set: replaces an existing member in its place, else appends.
    void Add(std::string_view key, JToken token) const { Set(key, std::move(token)); }
    // Later members move up one place.
    bool Remove(std::string_view key) const;
    void Clear() const;
    std::vector<std::string> Keys() const;

    // Members in order; invalidated by adding or removing members.
    const Member* begin() const;
    const Member* end() const;

    JObject ToJson() const { return *this; }
    // Deep merge of `other` into this object (see the .cpp); returns this object.
    JObject Merge(const JObject& other) const;
    JObject Copy() const;

    // The parsed text if it is an object, else no node.
    static JObject Parse(std::string_view json);
    static JObject OptParse(std::string_view json, JObject defaultValue) noexcept;
    static JObject OptParse(std::string_view json); // a new empty object by default
};

} // namespace KPlugin::Data::Json
