/*
 * Describes C++ classes at run time so that objects can be created, read, written and called by
 * name. The first TypeOf for a class runs TypeRegistry::Build, which obtains the base's record
 * first, fills a new TypeInfo through a TypeBuilder passed to the class's Bind, and hands it to
 * the registry; later calls reuse that record. The builder stores closures that cast an Object to
 * the bound class and move data in and out as Value, using ValueTraits for both directions. A
 * failed conversion becomes an ArgumentMismatchException before the member is written or the
 * method is called.
 */
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Value.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Declares a class to the type registry: its name and its base. Place it first in the class;
// it leaves the access at private. Registration of fields and methods goes in an optional
// `static void Bind(engine::TypeBuilder<Type>&)` next to it.
#define ENGINE_TYPE_NAMED(Type, Base, Name)                                                        \
public:                                                                                            \
    using BaseType = Base;                                                                         \
    using ThisType = Type;                                                                         \
    static const char* StaticTypeName() {                                                          \
        return Name;                                                                               \
    }                                                                                              \
    const ::engine::TypeInfo& GetType() const override {                                           \
        return ::engine::TypeOf<Type>();                                                           \
    }                                                                                              \
                                                                                                   \
private:                                                                                           \
    friend struct ::engine::detail::DispatchProbe<Type>;

// Registers the class name exactly as written, without its namespace. Two classes with the same
// short name would collide in TypeRegistry::Add, so one of them needs ENGINE_TYPE_NAMED.
#define ENGINE_TYPE(Type, Base) ENGINE_TYPE_NAMED(Type, Base, #Type)

namespace engine {

namespace detail {
// Reads which lifecycle messages a class overrides; befriended so that it sees overrides that
// are not public.
template <class T>
struct DispatchProbe;
} // namespace detail

// A by-name call or write whose arguments do not fit; the message names the member.
class ArgumentMismatchException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A by-name lookup of a type, field or method that does not exist.
class UnknownMemberException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// ---- conversions between C++ types and Value ------------------------------------------------

template <class T>
struct ValueTraits;

namespace detail {
// Converts between number kinds with a plain static_cast, so a Double is narrowed for a float and
// a fraction is cut off for an integer T. Bool does not count as a number. The switch has already
// matched the kind when As is dereferenced.
template <class T>
bool NumberFrom(const Value& v, T& out) {
    switch (v.type()) {
    case ValueType::Int:
        out = static_cast<T>(*v.As<int>());
        return true;
    case ValueType::Long:
        out = static_cast<T>(*v.As<long long>());
        return true;
    case ValueType::Float:
        out = static_cast<T>(*v.As<float>());
        return true;
    case ValueType::Double:
        out = static_cast<T>(*v.As<double>());
        return true;
    default:
        return false;
    }
}
// Accepts only a Value that holds precisely T; out keeps its old content otherwise.
template <class T>
bool ExactFrom(const Value& v, T& out) {
    if (const T* p = v.As<T>()) {
        out = *p;
        return true;
    }
    return false;
}
} // namespace detail

// For types that match one Value kind and convert from nothing else: a bool field, for instance,
// refuses an Int.
#define ENGINE_EXACT_VALUE_TRAITS(CppType, Kind)                                                   \
    template <>                                                                                    \
    struct ValueTraits<CppType> {                                                                  \
        static constexpr ValueType type = ValueType::Kind;                                         \
        static Value To(const CppType& v) { return Value(v); }                                     \
        static bool From(const Value& v, CppType& out) { return detail::ExactFrom(v, out); }       \
    };
ENGINE_EXACT_VALUE_TRAITS(bool, Bool)
ENGINE_EXACT_VALUE_TRAITS(std::string, String)
ENGINE_EXACT_VALUE_TRAITS(Vector2, Vector2)
ENGINE_EXACT_VALUE_TRAITS(Vector4, Vector4)
ENGINE_EXACT_VALUE_TRAITS(Quaternion, Quaternion)
ENGINE_EXACT_VALUE_TRAITS(Color, Color)
ENGINE_EXACT_VALUE_TRAITS(Rect, Rect)
#undef ENGINE_EXACT_VALUE_TRAITS

template <>
struct ValueTraits<Vector3> {
    static constexpr ValueType type = ValueType::Vector3;
    static Value To(const Vector3& v) { return Value(v); }
    // The one widening among the vector types: a Vector2 is accepted too and passed through
    // Vector3's constructor. It is tested first because ExactFrom would refuse it.
    static bool From(const Value& v, Vector3& out) {
        if (const Vector2* p = v.As<Vector2>()) {
            out = Vector3(*p);
            return true;
        }
        return detail::ExactFrom(v, out);
    }
};

// Integers accept integers only; floating fields accept any number.
template <>
struct ValueTraits<int> {
    static constexpr ValueType type = ValueType::Int;
    static Value To(int v) { return Value(v); }
    static bool From(const Value& v, int& out) {
        if (const int* p = v.As<int>()) {
            out = *p;
            return true;
        }
        // A Long is taken only if it fits: 3000000000 is refused rather than wrapped. Float and
        // Double are refused even for whole numbers such as 2.0.
        if (const long long* p = v.As<long long>(); p && *p >= INT32_MIN && *p <= INT32_MAX) {
            out = static_cast<int>(*p);
            return true;
        }
        return false;
    }
};
template <>
struct ValueTraits<long long> {
    static constexpr ValueType type = ValueType::Long;
    static Value To(long long v) { return Value(v); }
    static bool From(const Value& v, long long& out) {
        // This gate comes first because NumberFrom alone would accept a Double 2.7 and store 2.
        if (v.type() != ValueType::Int && v.type() != ValueType::Long) return false;
        return detail::NumberFrom(v, out);
    }
};
template <>
struct ValueTraits<float> {
    static constexpr ValueType type = ValueType::Float;
    static Value To(float v) { return Value(v); }
    static bool From(const Value& v, float& out) { return detail::NumberFrom(v, out); }
};
template <>
struct ValueTraits<double> {
    static constexpr ValueType type = ValueType::Double;
    static Value To(double v) { return Value(v); }
    static bool From(const Value& v, double& out) { return detail::NumberFrom(v, out); }
};
// Passes the Value through unconverted, so a field or parameter declared as Value takes every
// kind.
template <>
struct ValueTraits<Value> {
    static constexpr ValueType type = ValueType::None; // any
    static Value To(const Value& v) { return v; }
    static bool From(const Value& v, Value& out) {
        out = v;
        return true;
    }
};

// Enums travel as Int and are read through the int traits, so a Long within int range works and a
// Float is refused.
template <class E>
requires std::is_enum_v<E>
struct ValueTraits<E> {
    static constexpr ValueType type = ValueType::Int;
    static Value To(E v) { return Value(static_cast<int>(v)); }
    static bool From(const Value& v, E& out) {
        int raw = 0;
        if (!ValueTraits<int>::From(v, raw)) return false;
        out = static_cast<E>(raw);
        return true;
    }
};

// None, and a reference whose handle yields no object, both convert to an empty handle and count
// as success. Only a live object of the wrong class, or a Value of another kind, is a mismatch.
template <class U>
struct ValueTraits<Handle<U>> {
    static constexpr ValueType type = ValueType::ObjectRef;
    static Value To(const Handle<U>& v) { return Value(ObjectRef{Handle<Object>(v)}); }
    static bool From(const Value& v, Handle<U>& out) {
        if (v.isNone()) {
            out = {};
            return true;
        }
        const ObjectRef* ref = v.As<ObjectRef>();
        if (!ref) return false;
        Object* object = ref->handle.Get();
        if (!object) {
            out = {};
            return true;
        }
        // The check uses the object's real class, so a reference to a derived object fits a handle
        // to its base.
        U* typed = dynamic_cast<U*>(object);
        if (!typed) return false;
        out = Handle<U>(typed);
        return true;
    }
};

// Reuses the handle conversion, so success may still deliver nullptr; a bound method taking a
// pointer has to expect that.
template <class U>
requires std::is_base_of_v<Object, U>
struct ValueTraits<U*> {
    static constexpr ValueType type = ValueType::ObjectRef;
    static Value To(U* v) { return Value(ObjectRef{Handle<Object>(v)}); }
    static bool From(const Value& v, U*& out) {
        Handle<U> handle;
        if (!ValueTraits<Handle<U>>::From(v, handle)) return false;
        out = handle.Get();
        return true;
    }
};

template <class U>
requires std::is_base_of_v<Object, U>
struct ValueTraits<std::shared_ptr<U>> {
    static constexpr ValueType type = ValueType::AssetRef;
    static Value To(const std::shared_ptr<U>& v) {
        return Value(AssetRef{std::static_pointer_cast<Object>(v)});
    }
    // None and an empty asset reference both clear the pointer and succeed.
    static bool From(const Value& v, std::shared_ptr<U>& out) {
        if (v.isNone()) {
            out.reset();
            return true;
        }
        const AssetRef* ref = v.As<AssetRef>();
        if (!ref) return false;
        if (!ref->asset) {
            out.reset();
            return true;
        }
        // On a type mismatch out is already null when false is returned, unlike in the other
        // conversions. The callers here convert into a temporary, so the real member keeps its
        // value.
        out = std::dynamic_pointer_cast<U>(ref->asset);
        return out != nullptr;
    }
};

// Lists convert element by element with the element's own traits, which also makes nested lists
// work. elementType describes one level only: for a vector of vectors it is List.
template <class E>
struct ValueTraits<std::vector<E>> {
    static constexpr ValueType type = ValueType::List;
    static constexpr ValueType elementType = ValueTraits<E>::type;
    static Value To(const std::vector<E>& v) {
        Value::List list;
        list.reserve(v.size());
        for (const E& e : v)
            list.push_back(ValueTraits<E>::To(e));
        return Value(std::move(list));
    }
    static bool From(const Value& v, std::vector<E>& out) {
        // None reads as an empty list.
        if (v.isNone()) {
            out.clear();
            return true;
        }
        const Value::List* list = v.As<Value::List>();
        if (!list) return false;
        // Built aside and moved into out at the end, so if the third of five elements fails, out
        // still holds its previous list.
        std::vector<E> result(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            // Converting into a local instead of result[i] also serves std::vector<bool>, whose
            // elements cannot bind to a bool&.
            E element{};
            if (!ValueTraits<E>::From((*list)[i], element)) return false;
            result[i] = std::move(element);
        }
        out = std::move(result);
        return true;
    }
};

// Strips const and references, so a getter returning const std::string& finds the traits of
// std::string.
template <class T>
using ValueTraitsOf = ValueTraits<std::remove_cvref_t<T>>;

// Yields None for types whose traits have no elementType, which is how non-list fields are told
// apart.
template <class T>
constexpr ValueType ElementTypeOf() {
    if constexpr (requires { ValueTraitsOf<T>::elementType; })
        return ValueTraitsOf<T>::elementType;
    else
        return ValueType::None;
}

// ---- reflection records ---------------------------------------------------------------------

struct FieldInfo {
    std::string name;
    // None here means the field is itself a Value and takes any kind.
    ValueType type = ValueType::None;
    ValueType elementType = ValueType::None; // for lists
    // Both accessors cast the Object to the bound class without a check, so the object passed in
    // must be an instance of that class or of one derived from it.
    std::function<Value(const Object&)> get;
    std::function<void(Object&, const Value&)> set; // empty for read-only properties
};

struct MethodInfo {
    std::string name;
    // One kind per parameter, in declaration order.
    std::vector<ValueType> parameters;
    // Needed beside returnType, because None there can mean either a void method or one that
    // returns a Value of any kind.
    bool returnsValue = false;
    ValueType returnType = ValueType::None;
    // Checks the argument count and types; throws ArgumentMismatchException naming the method.
    std::function<Value(Object&, std::span<const Value>)> invoke;
};

// The record of one class. Build and TypeBuilder fill it through friendship; after registration it
// is handed out as const. Its address is its identity: Is and IsSubclassOf compare pointers.
class TypeInfo {
public:
    TypeInfo(std::string name, const TypeInfo* base) : name_(std::move(name)), base_(base) {}
    // Copies would break that identity, and derived records hold a pointer to their base record.
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    // Strictly derived: a type is not a subclass of itself.
    bool IsSubclassOf(const TypeInfo& other) const;
    // This type or a subclass of it.
    bool Is(const TypeInfo& other) const { return this == &other || IsSubclassOf(other); }

    // False for abstract classes and for those without an accessible default constructor; asking
    // first avoids the exception from Create.
    bool canCreate() const { return static_cast<bool>(factory_); }
    // Throws std::logic_error for an abstract or not default-constructible type.
    std::unique_ptr<Object> Create() const;

    // Own members first, then the base's.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    // Every field of the type, base fields first.
    std::vector<const FieldInfo*> AllFields() const;
    // Members declared by this class alone; AllFields and the Find functions also cover the bases.
    const std::vector<FieldInfo>& ownFields() const { return fields_; }
    const std::vector<MethodInfo>& ownMethods() const { return methods_; }

    // By-name access; unknown names throw UnknownMemberException, bad values
    // ArgumentMismatchException.
    Value GetField(const Object& object, std::string_view name) const;
    void SetField(Object& object, std::string_view name, const Value& value) const;
    Value InvokeMethod(Object& object, std::string_view name, std::span<const Value> args) const;

    // Which per-frame calls instances want; filled from the class at registration.
    std::uint32_t dispatchFlags() const { return dispatchFlags_; }

private:
    friend class TypeRegistry;
    template <class C>
    friend class TypeBuilder;

    std::string name_;
    // Not owned: the registry holds the base's record, which is registered before the derived one.
    // Null at the root of the hierarchy.
    const TypeInfo* base_;
    std::function<std::unique_ptr<Object>()> factory_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    // Stays 0 for a class that offers no DispatchFlagsOf.
    std::uint32_t dispatchFlags_ = 0;
};

// Handed to a class's Bind to add members to its record. The calls return the builder so that they
// can be chained. Nothing stored in the record refers back to the builder, which lives only as
// long as Build runs.
template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // A plain data member, read and written directly.
    template <class M>
    TypeBuilder& Field(std::string name, M C::*member) {
        FieldInfo field{std::move(name), ValueTraitsOf<M>::type, ElementTypeOf<M>(), {}, {}};
        field.get = [member](const Object& o) {
            return ValueTraitsOf<M>::To(static_cast<const C&>(o).*member);
        };
        // The name is copied into the closure because field is moved into the record below.
        field.set = [member, fieldName = field.name](Object& o, const Value& v) {
            // The value is converted into a temporary first, so a refused one leaves the member as
            // it was. M must therefore be default-constructible.
            M converted{};
            if (!ValueTraitsOf<M>::From(v, converted)) throw Mismatch(fieldName, v);
            static_cast<C&>(o).*member = std::move(converted);
        };
        info_.fields_.push_back(std::move(field));
        return *this;
    }

    // A value with invariants: every write goes through the setter.
    template <class G, class S>
    TypeBuilder& Property(std::string name, G getter, S setter) {
        using Raw = std::invoke_result_t<G, const C&>;
        using M = std::remove_cvref_t<Raw>;
        // The kind comes from what the getter returns. With Transform's localPosition and
        // SetLocalPosition, M is Vector3, and the setter must accept a Vector3 rvalue.
        FieldInfo field{std::move(name), ValueTraitsOf<M>::type, ElementTypeOf<M>(), {}, {}};
        field.get = [getter](const Object& o) {
            return ValueTraitsOf<M>::To(std::invoke(getter, static_cast<const C&>(o)));
        };
        // Passing nullptr as the setter leaves set empty, and TypeInfo::SetField turns a write to
        // such a field into an ArgumentMismatchException.
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            field.set = [setter, fieldName = field.name](Object& o, const Value& v) {
                M converted{};
                if (!ValueTraitsOf<M>::From(v, converted)) throw Mismatch(fieldName, v);
                std::invoke(setter, static_cast<C&>(o), std::move(converted));
            };
        }
        info_.fields_.push_back(std::move(field));
        return *this;
    }

    // Default arguments are not part of a member pointer: Transform::Translate bound this way
    // would need both the vector and the space. An overloaded method such as Rotate has to be cast
    // to one signature first.
    template <class R, class... Args>
    TypeBuilder& Method(std::string name, R (C::*method)(Args...)) {
        return AddMethod<R, Args...>(std::move(name), [method](C& c, auto&&... a) {
            return (c.*method)(std::forward<decltype(a)>(a)...);
        });
    }
    // A const member function has a different pointer type, so it needs this second overload; both
    // end in AddMethod.
    template <class R, class... Args>
    TypeBuilder& Method(std::string name, R (C::*method)(Args...) const) {
        return AddMethod<R, Args...>(std::move(name), [method](C& c, auto&&... a) {
            return (c.*method)(std::forward<decltype(a)>(a)...);
        });
    }

private:
    // Static so that the stored setters can call it without capturing the builder.
    static ArgumentMismatchException Mismatch(const std::string& field, const Value& v) {
        return ArgumentMismatchException("argument mismatch: field '" + field + "' of " +
                                         C::StaticTypeName() + " cannot take a " +
                                         ValueTypeName(v.type()));
    }

    template <class R, class... Args, class F>
    TypeBuilder& AddMethod(std::string name, F call) {
        MethodInfo info;
        info.name = name;
        info.parameters = {ValueTraitsOf<Args>::type...};
        info.returnsValue = !std::is_void_v<R>;
        if constexpr (!std::is_void_v<R>) info.returnType = ValueTraitsOf<R>::type;
        // Built once at registration and copied into the closure, giving messages a name such as
        // "Transform.Find".
        const std::string full = std::string(C::StaticTypeName()) + "." + name;
        info.invoke = [call, full](Object& o, std::span<const Value> args) -> Value {
            // The count must be checked before Call, which indexes args once per parameter without
            // looking at its size.
            if (args.size() != sizeof...(Args)) {
                throw ArgumentMismatchException("argument mismatch calling " + full +
                                                ": expected " + std::to_string(sizeof...(Args)) +
                                                " argument(s), got " + std::to_string(args.size()));
            }
            return Call<R, Args...>(call, static_cast<C&>(o), args, full,
                                    std::index_sequence_for<Args...>{});
        };
        info_.methods_.push_back(std::move(info));
        return *this;
    }

    template <class R, class... Args, class F, std::size_t... I>
    static Value Call(const F& call, C& c, std::span<const Value> args, const std::string& full,
                      std::index_sequence<I...>) {
        // Holds the converted arguments for the whole call, so reference parameters bind to these
        // copies and changes made through them do not reach the caller's Values. The fold below
        // converts from left to right, and the first mismatch throws before the method has run.
        std::tuple<std::remove_cvref_t<Args>...> converted;
        (void)args;
        (void)full;
        (Convert<I>(std::get<I>(converted), args[I], full), ...);
        (void)args; // unused by methods without parameters
        (void)full;
        // A void method has no result to convert, so the caller receives an empty Value.
        if constexpr (std::is_void_v<R>) {
            call(c, std::get<I>(converted)...);
            return Value();
        } else {
            return ValueTraitsOf<R>::To(call(c, std::get<I>(converted)...));
        }
    }

    template <std::size_t I, class A>
    static void Convert(A& out, const Value& v, const std::string& full) {
        if (!ValueTraits<A>::From(v, out)) {
            throw ArgumentMismatchException("argument mismatch calling " + full + ": argument " +
                                            std::to_string(I + 1) + " expects " +
                                            ValueTypeName(ValueTraits<A>::type) + ", got " +
                                            ValueTypeName(v.type()));
        }
    }

    TypeInfo& info_;
};

// The static entry point to all records. Find, Get and Create work by name and see only classes
// already registered, while Register takes the class itself and registers it if needed.
class TypeRegistry {
public:
    // Registers T (and its bases, base first) once; later calls return the same record.
    template <class T>
    static const TypeInfo& Register() {
        return TypeOf<T>();
    }
    static const TypeInfo* Find(std::string_view name);
    // Throws UnknownMemberException for an unknown name.
    static const TypeInfo& Get(std::string_view name);
    // The caller owns the new object. Throws UnknownMemberException for an unknown name and
    // std::logic_error for a type without a factory.
    static std::unique_ptr<Object> Create(std::string_view name);
    static std::vector<const TypeInfo*> types();

    // To be reached through TypeOf, whose static runs it once per class; a second direct call
    // would fail in Add with a duplicate name.
    template <class T>
    static const TypeInfo& Build();

private:
    static const TypeInfo& Add(std::unique_ptr<TypeInfo> info);
};

template <class T>
const TypeInfo& TypeRegistry::Build() {
    // A class that omits the macro inherits ThisType from its base. Without this check it would be
    // registered under the base's name.
    static_assert(std::is_same_v<typename T::ThisType, T>,
                  "the class must declare itself with ENGINE_TYPE(Class, Base)");
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_same_v<typename T::BaseType, void>) {
        static_assert(std::is_base_of_v<typename T::BaseType, T>,
                      "the declared base is not a base of the class");
        // Going through TypeOf registers the whole base chain first and gives the address that
        // subclass checks compare against. A BaseType of void marks a root class.
        base = &TypeOf<typename T::BaseType>();
    }
    auto info = std::make_unique<TypeInfo>(T::StaticTypeName(), base);
    // The condition is tested at compile time because new T() would not compile for an abstract
    // class or one without a default constructor.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info->factory_ = [] { return std::unique_ptr<Object>(new T()); };
    // Called with T itself, so that a function inherited from a base still reports on the derived
    // class.
    if constexpr (requires { T::template DispatchFlagsOf<T>(); })
        info->dispatchFlags_ = T::template DispatchFlagsOf<T>();
    TypeBuilder<T> builder(*info);
    // A class without its own Bind may inherit one, but that takes a TypeBuilder of the base and
    // so fails this test. The base's members are thus not added twice; lookups find them through
    // base_.
    if constexpr (requires(TypeBuilder<T> & b) { T::Bind(b); }) T::Bind(builder);
    // Added last, so only a complete record can be found by name. If Bind throws, the record is
    // discarded and the next TypeOf tries again.
    return Add(std::move(info));
}

// The static makes registration happen once per class, at the first call, and later calls need no
// lookup by name. A class's Bind must not ask for TypeOf of that same class, because the static
// would then be entered again while still being initialised.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = TypeRegistry::Build<T>();
    return info;
}

} // namespace engine
