#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace KPlugin::Data::Json {

// Node type. Fixed numbering: it is stored and compared as a number by callers.
enum class JType : std::int32_t {
    None = 0,
    Null = 1,
    Bool = 2,
    Number = 3,
    String = 4,
    Object = 5,
    Array = 6,
};

class JCollection;
class JObject;
class JArray;
class JsonWriter;

// The raw value of a scalar node.
using JRawValue = std::variant<std::string, bool, std::int32_t, std::int64_t, float, double>;

namespace detail {

// The concrete class of a node; the handle types check it on every conversion.
enum class Kind : std::uint8_t {
    None,
    Null,
    Bool,
    Int,
    Long,
    Float,
    Double,
    String,
    Object,
    Array
};

// Common head of every node. Reference counts are plain integers: nodes belong to the main
// thread, like everything else that touches them.
struct Node {
    explicit Node(Kind k) noexcept : kind(k) {}
    std::uint32_t refs = 1;
    Kind kind;
    // Distance in 8-byte units back to the head of the parse slab holding the node; 0 for a
    // node of its own on the heap.
    std::uint16_t slab = 0;
    std::optional<std::string> name;
};

void Destroy(Node* node) noexcept;
[[noreturn]] void ThrowCannotCast(const Node& node, const char* toType);
struct Access;

} // namespace detail

// A handle to a JSON node. Handles have pointer semantics: copying one shares the node, and
// changing a node through any handle is seen through all of them (a node may sit in several
// collections at once). A default-constructed handle holds no node: `if (token)` tells, and
// every member call on such a handle throws std::logic_error, so a missing node is never
// undefined behaviour. Handle constness does not extend to the node.
//
// Cycles (an array added to itself, directly or not) are never freed and cannot be written:
// the writer stops them at its depth limit.
class JToken {
public:
    JToken() noexcept = default;
    JToken(std::nullptr_t) noexcept {}
    JToken(const JToken& other) noexcept : node_(other.node_) {
        if (node_) ++node_->refs;
    }
    JToken(JToken&& other) noexcept : node_(other.node_) { other.node_ = nullptr; }
    JToken& operator=(const JToken& other) noexcept {
        JToken(other).Swap(*this);
        return *this;
    }
    JToken& operator=(JToken&& other) noexcept {
        JToken(std::move(other)).Swap(*this);
        return *this;
    }
    ~JToken() {
        if (node_ && --node_->refs == 0) detail::Destroy(node_);
    }

    // Conversions from plain values. A null text gives a JNull node.
    JToken(const char* text);
    JToken(std::string_view text);
    JToken(const std::string& text);
    JToken(std::string&& text);
    JToken(bool value);
    JToken(int value);
    JToken(long value);
    JToken(long long value);
    JToken(float value);
    JToken(double value);
    // An empty optional gives a JNull node.
    JToken(std::optional<bool> value);
    JToken(std::optional<int> value);
    JToken(std::optional<std::int64_t> value);
    JToken(std::optional<float> value);
    JToken(std::optional<double> value);
    // Pointers other than text would silently become bool.
    template <class T>
    requires(!std::same_as<std::remove_cv_t<T>, char>) JToken(T*)
    = delete;

    // Reads the first value of `json`, which must be an object or an array; gives no node for
    // an empty text, white space or comments only. Throws JsonException on malformed text.
    static JToken Parse(std::string_view json);
    // Parse, or `defaultValue` when anything at all is thrown.
    static JToken OptParse(std::string_view json, JToken defaultValue) noexcept;
    // A node from a plain value: nullptr or a null handle -> JNull; a handle -> that node;
    // text, bool, int, float, 64-bit integer, double -> the scalar; an optional of those -> the
    // scalar or JNull; any other range -> a JArray of Create of each element; anything else
    // throws JInvalidTypeException. Defined in JArray.h.
    template <class T>
    static JToken Create(const T& value);

    // Every node is a JToken; the handle classes each say which nodes they hold.
    static bool Holds(detail::Kind) { return true; }
    static constexpr const char* FullName = "KPlugin.Data.Json.JToken";

    explicit operator bool() const noexcept { return node_ != nullptr; }
    void Swap(JToken& other) noexcept { std::swap(node_, other.node_); }

    const std::optional<std::string>& Name() const;
    void SetName(std::optional<std::string> name) const;
    JType Type() const;
    bool Is(JType type) const { return Type() == type; }
    bool IsNone() const { return Is(JType::None); }
    bool IsNull() const { return Is(JType::Null); }
    bool IsBool() const { return Is(JType::Bool); }
    bool IsNumber() const { return Is(JType::Number); }
    bool IsString() const { return Is(JType::String); }
    bool IsObject() const { return Is(JType::Object); }
    bool IsArray() const { return Is(JType::Array); }
    bool IsValid() const;
    bool IsValue() const;
    // Whether the node is of handle class T (JInt, JCollection, JValue, ...).
    template <class T>
    bool Is() const {
        return T::Holds(Node().kind);
    }
    // A handle of class T to the same node; throws JInvalidTypeException when the node is not
    // one.
    template <class T>
    T Cast() const;

    // Indexers. By key on an object: the member, or a new JNone named with the key (nothing is
    // stored). By position on an array: the element, or JIndexOutOfRangeException. An object
    // takes a position as its decimal text, an array takes a key as an integer. Other nodes
    // throw JInvalidTypeException.
    JToken operator[](int position) const;
    JToken operator[](std::string_view key) const;
    // Stores `value` (a JNull when it holds no node); the stored node's Name becomes the key.
    void Set(std::string_view key, JToken value) const;
    void Set(int position, JToken value) const;
    // Number of members or elements; throws JInvalidTypeException on other nodes.
    int Count() const;
    // Walks a path of keys (or array positions) separated by ".".
    JToken Get(std::string_view path) const;

    // Accessors in three families: Opt never throws and falls back to the default, Get gives
    // an empty optional (or no node), As throws JInvalidTypeException.
    bool OptBool(bool defaultValue) const;
    int OptInt(int defaultValue) const;
    std::int64_t OptLong(std::int64_t defaultValue) const;
    float OptFloat(float defaultValue) const;
    double OptDouble(double defaultValue) const;
    std::string OptString(std::string_view defaultValue) const;
    std::string OptString() const { return OptString({}); }
    std::optional<JRawValue> OptValue(std::optional<JRawValue> defaultValue) const;
    JObject OptObject(const JObject& defaultValue) const;
    JObject OptObject() const; // a new empty object when there is none
    JArray OptArray(const JArray& defaultValue) const;
    JArray OptArray() const;
    JCollection OptCollection(const JCollection& defaultValue) const;
    JCollection OptCollection() const; // a new empty array when there is none
    template <class E>
    E OptEnum(E defaultValue) const {
        return static_cast<E>(OptInt(static_cast<int>(defaultValue)));
    }

    std::optional<bool> GetBool() const;
    std::optional<int> GetInt() const;
    std::optional<std::int64_t> GetLong() const;
    std::optional<float> GetFloat() const;
    std::optional<double> GetDouble() const;
    std::optional<std::string> GetString() const;
    std::optional<JRawValue> GetValue() const;
    JObject GetObject() const;
    JArray GetArray() const;
    JCollection GetCollection() const;

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;
    JRawValue AsValue() const;
    JObject AsObject() const;
    JArray AsArray() const;
    JCollection AsCollection() const;
    template <class E>
    E AsEnum() const {
        return static_cast<E>(AsInt());
    }

    explicit operator int() const { return AsInt(); }
    explicit operator long() const { return AsLong(); }
    explicit operator long long() const { return AsLong(); }
    explicit operator float() const { return AsFloat(); }
    explicit operator double() const { return AsDouble(); }
    explicit operator std::string() const { return AsString(); }
    explicit operator std::optional<bool>() const { return GetBool(); }
    explicit operator std::optional<int>() const { return GetInt(); }
    explicit operator std::optional<std::int64_t>() const { return GetLong(); }
    explicit operator std::optional<float>() const { return GetFloat(); }
    explicit operator std::optional<double>() const { return GetDouble(); }

    // A deep copy without the name.
    JToken Copy() const;
    void Write(JsonWriter& writer) const;
    // Objects and arrays: the compact JSON text. Scalars: the value's text in the current
    // culture (a string without quotes, "True"/"False"). JNull and JNone: "null".
    std::string ToString() const;
    // The indented JSON text; a scalar throws JsonException "Can't add a value here".
    std::string ToFormatString() const;

    // Node equality: scalars by class and value, JNull and JNone by class, collections by
    // identity.
    bool Equals(const JToken& other) const;
    std::size_t GetHashCode() const;
    // Same node, or both without a node, or node equality; a missing side is never equal to a
    // present one.
    friend bool operator==(const JToken& a, const JToken& b);

protected:
    detail::Node& Node() const;
    static JToken Adopt(detail::Node* node) noexcept {
        JToken token;
        token.node_ = node;
        return token;
    }

    detail::Node* node_ = nullptr;

    friend struct detail::Access;
};

namespace detail {

struct Access {
    static Node* Get(const JToken& token) noexcept { return token.node_; }
    // Takes over a fresh node's reference.
    static JToken Adopt(Node* node) noexcept { return JToken::Adopt(node); }
    // A handle of class T that shares `node`; the caller has checked the class.
    template <class T>
    static T Share(Node* node) noexcept {
        T handle;
        static_cast<JToken&>(handle).node_ = node;
        if (node) ++node->refs;
        return handle;
    }
};

} // namespace detail

template <class T>
T JToken::Cast() const {
    detail::Node& node = Node();
    if (!T::Holds(node.kind)) detail::ThrowCannotCast(node, T::FullName);
    return detail::Access::Share<T>(node_);
}

} // namespace KPlugin::Data::Json

template <>
struct std::hash<KPlugin::Data::Json::JToken> {
    std::size_t operator()(const KPlugin::Data::Json::JToken& token) const {
        return token ? token.GetHashCode() : 0;
    }
};
