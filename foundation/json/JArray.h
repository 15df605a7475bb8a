#pragma once

#include "foundation/json/JCollection.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JValue.h"
#include "foundation/json/JsonException.h"

#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace KPlugin::Data::Json {

// A JSON array. Elements are not renamed when stored.
class JArray : public JCollection {
public:
    static bool Holds(detail::Kind kind) { return kind == detail::Kind::Array; }
    static constexpr const char* FullName = "KPlugin.Data.Json.JArray";

    // No node; use New() for an empty array.
    JArray() noexcept = default;
    JArray(std::nullptr_t) noexcept {}
    static JArray New();
    // An array of JToken::Create of each element.
    template <std::ranges::input_range R>
    static JArray New(const R& sequence) {
        JArray array = New();
        array.AddRange(sequence);
        return array;
    }

    // A node-less value is stored as a JNull.
    void Add(JToken token) const;
    // 0 <= position <= Count, else JIndexOutOfRangeException.
    void Insert(int position, JToken token) const;
    void RemoveAt(int position) const;
    // Remove, IndexOf and Contains compare by node equality.
    bool Remove(const JToken& token) const;
    int IndexOf(const JToken& token) const;
    bool Contains(const JToken& token) const;
    void Clear() const;
    // Copies every element into target[start...]; throws JIndexOutOfRangeException when the
    // target is too short.
    void CopyTo(std::span<JToken> target, std::size_t start) const;
    bool IsReadOnly() const;
    template <std::ranges::input_range R>
    void AddRange(const R& sequence) const {
        for (const auto& item : sequence)
            Add(JToken::Create(item));
    }

    // No node when the array is empty.
    JToken First() const;
    JToken Last() const;

    // Invalidated by adding or removing elements.
    const JToken* begin() const;
    const JToken* end() const;

    // Index-wise deep merge of `other` into this array; returns this array.
    JArray Merge(const JArray& other) const;
    JArray Copy() const;

    // An array of each item's ToJson().
    template <std::ranges::input_range R>
    static JArray From(const R& items) {
        JArray array = New();
        for (const auto& item : items)
            array.Add(item.ToJson());
        return array;
    }
    template <std::ranges::input_range R, class Converter>
    static JArray From(const R& items, Converter converter) {
        JArray array = New();
        for (const auto& item : items)
            array.Add(JToken(converter(item)));
        return array;
    }
    // Count entries, each the converter's result for the element at that position; without a
    // converter, Count default entries (ToArray) or none (ToList).
    template <class T>
    std::vector<T> ToArray(const std::function<T(const JToken&)>& converter) const {
        std::vector<T> result(static_cast<std::size_t>(Count()));
        if (converter) {
            for (std::size_t i = 0; i < result.size(); ++i)
                result[i] = converter((*this)[static_cast<int>(i)]);
        }
        return result;
    }
    template <class T>
    std::vector<T> ToList(const std::function<T(const JToken&)>& converter) const {
        std::vector<T> result;
        if (converter) {
            const int count = Count();
            result.reserve(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i)
                result.push_back(converter((*this)[i]));
        }
        return result;
    }

    // The parsed text if it is an array, else no node.
    static JArray Parse(std::string_view json);
    static JArray OptParse(std::string_view json, JArray defaultValue) noexcept;
    static JArray OptParse(std::string_view json); // a new empty array by default
};

namespace detail {

template <class T, class... U>
inline constexpr bool IsOneOf = (std::is_same_v<T, U> || ...);

// An optional of a scalar that JToken converts from.
template <class T>
struct IsScalarOptional : std::false_type {};
template <class T>
struct IsScalarOptional<std::optional<T>>
    : std::bool_constant<IsOneOf<T, bool, int, float, long, long long, double>> {};

std::string TypeName(const std::type_info& type);

} // namespace detail

template <class T>
JToken JToken::Create(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_base_of_v<JToken, V>) {
        if (!value) return JNull::New();
        return value;
    } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return JNull::New();
    } else if constexpr (detail::IsOneOf<V, std::string, std::string_view, const char*, char*> ||
                         (std::is_array_v<V> &&
                          std::is_same_v<std::remove_cv_t<std::remove_extent_t<V>>, char>)) {
        return JToken(std::string_view(value));
    } else if constexpr (detail::IsOneOf<V, bool, int, float, long, long long, double>) {
        return JToken(value);
    } else if constexpr (detail::IsScalarOptional<V>::value) {
        if (!value) return JNull::New();
        return JToken(*value);
    } else if constexpr (std::ranges::input_range<V>) {
        return JArray::New(value);
    } else {
        throw JInvalidTypeException::CannotCast(detail::TypeName(typeid(V)), FullName);
    }
}

} // namespace KPlugin::Data::Json
