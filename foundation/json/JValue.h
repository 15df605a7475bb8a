#pragma once

#include "foundation/json/JToken.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace KPlugin::Data::Json {

// A scalar node: text, bool or number. Its text form is the value's text in the current
// culture.
class JValue : public JToken {
public:
    static bool Holds(detail::Kind kind) {
        return kind >= detail::Kind::Bool && kind <= detail::Kind::String;
    }
    static constexpr const char* FullName = "KPlugin.Data.Json.JValue";

    JValue() noexcept = default;
    JValue(std::nullptr_t) noexcept {}
    // A null text gives an empty JString.
    JValue(const char* text);
    JValue(std::string_view text);
    JValue(const std::string& text);
    JValue(std::string&& text);
    JValue(bool value);
    JValue(int value);
    JValue(long value);
    JValue(long long value);
    JValue(float value);
    JValue(double value);
    template <class T>
    requires(!std::same_as<std::remove_cv_t<T>, char>) JValue(T*)
    = delete;

    JRawValue Value() const;
};

class JString : public JValue {
public:
    static bool Holds(detail::Kind kind) { return kind == detail::Kind::String; }
    static constexpr const char* FullName = "KPlugin.Data.Json.JString";
    JString() noexcept = default;
    explicit JString(std::string text) : JValue(std::move(text)) {}
    std::string Value() const;
};

class JBool : public JValue {
public:
    static bool Holds(detail::Kind kind) { return kind == detail::Kind::Bool; }
    static constexpr const char* FullName = "KPlugin.Data.Json.JBool";
    JBool() noexcept = default;
    explicit JBool(bool value) : JValue(value) {}
    bool Value() const;
};

class JInt : public JValue {
public:
    static bool Holds(detail::Kind kind) { return kind == detail::Kind::Int; }
    static constexpr const char* FullName = "KPlugin.Data.Json.JInt";
    JInt() noexcept = default;
    explicit JInt(std::int32_t value) : JValue(value) {}
    std::int32_t Value() const;
};

class JLong : public JValue {
public:
    static bool Holds(detail::Kind kind) { return kind == detail::Kind::Long; }
    static constexpr const char* FullName = "KPlugin.Data.Json.JLong";
    JLong() noexcept = default;
    explicit JLong(std::int64_t value) : JValue(value) {}
    std::int64_t Value() const;
};

class JFloat : public JValue {
public:
    static bool Holds(detail::Kind kind) { return kind == detail::Kind::Float; }
    static constexpr const char* FullName = "KPlugin.Data.Json.JFloat";
    JFloat() noexcept = default;
    explicit JFloat(float value) : JValue(value) {}
    float Value() const;
};

class JDouble : public JValue {
public:
    static bool Holds(detail::Kind kind) { return kind == detail::Kind::Double; }
    static constexpr const char* FullName = "KPlugin.Data.Json.JDouble";
    JDouble() noexcept = default;
    explicit JDouble(double value) : JValue(value) {}
    double Value() const;
};

// An explicit JSON null.
class JNull : public JToken {
public:
    static bool Holds(detail::Kind kind) { return kind == detail::Kind::Null; }
    static constexpr const char* FullName = "KPlugin.Data.Json.JNull";
    JNull() noexcept = default;
    static JNull New();
    static JNull New(std::string name);
};

// The absence of a value: what an object gives for a missing key, carrying the key as its
// Name. Written as null.
class JNone : public JToken {
public:
    static bool Holds(detail::Kind kind) { return kind == detail::Kind::None; }
    static constexpr const char* FullName = "KPlugin.Data.Json.JNone";
    JNone() noexcept = default;
    static JNone New();
    static JNone New(std::string name);
};

} // namespace KPlugin::Data::Json
