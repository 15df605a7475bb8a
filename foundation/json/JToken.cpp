/*
 * Implements a tree of JSON nodes shared through reference-counted handles, with creation, lookup,
 * conversion, copying, comparison and text output. The factories pass a new node and its first
 * reference to a handle; when the last handle goes, Destroy picks the concrete node class from the
 * kind and frees it. Nodes live on the heap or in arena slabs, and a slab stays until it is closed
 * and its last node is gone. Member calls fetch the node first, which throws on an empty handle,
 * then branch on the kind, since that tag alone tells which fields may be read.
 */
#include "foundation/json/JToken.h"

#include "engine/device/CultureInfo.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JCollection.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JValue.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonNodes.h"
#include "foundation/json/JsonWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cxxabi.h>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

namespace KPlugin::Data::Json {

using detail::Access;
using detail::Kind;

namespace detail {

namespace {

using SlabHead = NodeArena::SlabHead;
// The first node starts HeadSize bytes into the block, so the head must fit in that space or nodes
// would overwrite it. The gap also keeps a slab node's distance above 0, the value that marks a
// heap node.
static_assert(sizeof(SlabHead) <= NodeArena::HeadSize);
// Offsets are counted in 16 bits of arena units.
constexpr std::size_t MaxSlab = 256 * 1024;
// With 8-byte units the largest slab spans 262144 / 8 = 32768 units, which fits the 16-bit slab
// field of a node. Beyond 65535 the distance back to the head would be cut off.
static_assert(MaxSlab / NodeArena::Unit <= 65535);

// The head is built by placement new at the start of a raw block, so its destructor is called by
// hand and its address is also the one to give back to operator delete.
void FreeSlab(SlabHead* head) noexcept {
    head->~SlabHead();
    ::operator delete(head);
}

// Steps back from a node to its slab head: 5 units mean the head lies 40 bytes before the node. A
// slab that is still open is kept even with no live node, because the arena still points into it;
// Close deals with that case.
void ReleaseSlot(void* at, std::uint16_t units) noexcept {
    auto* head = reinterpret_cast<SlabHead*>(static_cast<char*>(at) - units * NodeArena::Unit);
    if (--head->live == 0 && !head->open) FreeSlab(head);
}

// Node has no virtual destructor, so T must be the class the node was created as. Otherwise the
// wrong destructor would run and members such as the text would not be released properly.
template <class T>
void Free(Node* node) noexcept {
    T* typed = static_cast<T*>(node);
    // Must be read before the destructor runs, since the node's fields are gone afterwards.
    const std::uint16_t slab = node->slab;
    if (slab == 0) {
        delete typed;
        return;
    }
    // Ends the node's life but not its memory, which belongs to the slab and is released with the
    // whole block.
    typed->~T();
    ReleaseSlot(typed, slab);
}

} // namespace

void Destroy(Node* node) noexcept {
    switch (node->kind) {
    case Kind::String:
        Free<StringNode>(node);
        break;
    case Kind::Object:
        Free<ObjectNode>(node);
        break;
    case Kind::Array:
        Free<ArrayNode>(node);
        break;
    case Kind::None:
    case Kind::Null:
        Free<Node>(node);
        break;
    // Bool and the four number kinds share ScalarNode. A new kind with a node class of its own
    // needs its own case, or it would be destroyed as a scalar.
    default:
        Free<ScalarNode>(node);
        break;
    }
}

// Hands the slab over to its nodes. With `open` false, the ReleaseSlot call that brings the live
// count to 0 frees the block; if the count is 0 already, no such call will come, so the block is
// freed here. A second call finds no head and does nothing.
void NodeArena::Close() noexcept {
    if (!head_) return;
    head_->open = false;
    if (head_->live == 0) FreeSlab(head_);
    head_ = nullptr;
    next_ = end_ = nullptr;
}

// Closes the current slab first, so an arena has at most one open slab and any space left at the
// old one's end is given up. If the allocation throws, the arena is already reset to having no
// slab.
void NodeArena::Grow() {
    Close();
    // Small texts stay cheap; big ones soon get slabs that amortise the allocation.
    const std::size_t size = nextSize_;
    // Sets the size for the following slab, not this one. Starting from 4096, for example, the
    // sizes would run 4096, 8192, 16384 and so on until they stay at 262144.
    nextSize_ = std::min(nextSize_ * 2, MaxSlab);
    char* block = static_cast<char*>(::operator new(size));
    head_ = new (block) SlabHead();
    next_ = block + HeadSize;
    end_ = block + size;
}

// The optional name lets a failed lookup tell its caller which key was missing.
JToken NewNone(std::optional<std::string> name) {
    auto* node = new Node(Kind::None);
    node->name = std::move(name);
    // The node is born with refs = 1, and Adopt takes over that reference without raising the
    // count. Going through Access::Share here would leave one reference too many and leak the
    // node.
    return Access::Adopt(node);
}
JToken NewNull() {
    return Access::Adopt(new Node(Kind::Null));
}
JToken NewString(std::string text) {
    return Access::Adopt(new StringNode(std::move(text)));
}

namespace {
// `field` must be the member that belongs to `kind`. Readers such as ToInt choose the member from
// the kind alone, so Kind::Long stored through &ScalarNode::i would be read back from the wrong
// member.
template <class T>
JToken NewScalar(Kind kind, T ScalarNode::*field, T value) {
    auto* node = new ScalarNode(kind);
    node->*field = value;
    return Access::Adopt(node);
}
} // namespace

JToken NewBool(bool value) {
    return NewScalar(Kind::Bool, &ScalarNode::b, value);
}
JToken NewInt(std::int32_t value) {
    return NewScalar(Kind::Int, &ScalarNode::i, value);
}
JToken NewLong(std::int64_t value) {
    return NewScalar(Kind::Long, &ScalarNode::l, value);
}
JToken NewFloat(float value) {
    return NewScalar(Kind::Float, &ScalarNode::f, value);
}
JToken NewDouble(double value) {
    return NewScalar(Kind::Double, &ScalarNode::d, value);
}
JToken NewObject() {
    return Access::Adopt(new ObjectNode());
}
JToken NewArray() {
    return Access::Adopt(new ArrayNode());
}

JType TypeOf(Kind kind) {
    switch (kind) {
    case Kind::None:
        return JType::None;
    case Kind::Null:
        return JType::Null;
    case Kind::Bool:
        return JType::Bool;
    case Kind::String:
        return JType::String;
    case Kind::Object:
        return JType::Object;
    case Kind::Array:
        return JType::Array;
    // Int, Long, Float and Double all become Number, so the public type does not reveal how a
    // number is stored.
    default:
        return JType::Number;
    }
}

const char* TypeName(JType type) {
    switch (type) {
    case JType::None:
        return "None";
    case JType::Null:
        return "Null";
    case JType::Bool:
        return "Bool";
    case JType::Number:
        return "Number";
    case JType::String:
        return "String";
    case JType::Object:
        return "Object";
    case JType::Array:
        return "Array";
    }
    // Reached for a value outside the enumerators, which a cast from a plain number to JType can
    // produce.
    return "None";
}

// `operation` is the method name without parentheses. AsInt on a string token named "age" gives:
// Try to do AsInt() on String token! (name="age"). A token without a name shows an empty one.
[[noreturn]] void ThrowInvalidType(const Node& node, const char* operation) {
    throw JInvalidTypeException(std::string("Try to do ") + operation + "() on " +
                                TypeName(TypeOf(node.kind)) + " token! (name=\"" +
                                node.name.value_or("") + "\")");
}

// There is no kind or name to report here, so this is a std::logic_error and not the
// JInvalidTypeException used for a node of the wrong kind.
[[noreturn]] void ThrowNoNode() {
    throw std::logic_error("KPlugin::Data::Json: member call on a handle that holds no node");
}

namespace {
// Keeps the number classes apart, unlike TypeOf, so a failed cast can tell a Long node from an Int
// node.
const char* ClassName(Kind kind) {
    switch (kind) {
    case Kind::None:
        return JNone::FullName;
    case Kind::Null:
        return JNull::FullName;
    case Kind::Bool:
        return JBool::FullName;
    case Kind::Int:
        return JInt::FullName;
    case Kind::Long:
        return JLong::FullName;
    case Kind::Float:
        return JFloat::FullName;
    case Kind::Double:
        return JDouble::FullName;
    case Kind::String:
        return JString::FullName;
    case Kind::Object:
        return JObject::FullName;
    case Kind::Array:
        return JArray::FullName;
    }
    return JToken::FullName;
}
} // namespace

[[noreturn]] void ThrowCannotCast(const Node& node, const char* toType) {
    throw JInvalidTypeException::CannotCast(ClassName(node.kind), toType);
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. When demangling
    // fails, the mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace detail

namespace {

using namespace detail;

// Converts to an integer without the undefined behaviour of an out-of-range cast. For 32 bits, 3e9
// gives 2147483647, -3e9 gives -2147483648 and -1.9 gives -1, as the final cast drops the
// fraction.
template <class I>
I Saturate(double v) {
    // Must come first: comparisons with NaN are false, so it would pass both range checks and
    // reach the cast.
    if (std::isnan(v)) return 0;
    constexpr double low = static_cast<double>(std::numeric_limits<I>::min());
    // 2^31 or 2^63: exactly representable, unlike the maximum itself.
    constexpr double high = -low;
    if (v <= low) return std::numeric_limits<I>::min();
    if (v >= high) return std::numeric_limits<I>::max();
    return static_cast<I>(v);
}

// 1e39 becomes infinity and -1e39 negative infinity. NaN fails both comparisons and stays NaN
// through the cast.
float NarrowToFloat(double v) {
    // A double beyond the float range would be undefined to convert.
    constexpr double max = std::numeric_limits<float>::max();
    if (v > max) return std::numeric_limits<float>::infinity();
    if (v < -max) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// Relies on Int, Long, Float and Double standing next to each other in Kind. Bool lies outside the
// range, so it never counts as a number.
bool IsNumberKind(Kind k) {
    return k >= Kind::Int && k <= Kind::Double;
}

std::int32_t ToInt(const ScalarNode& n) {
    switch (n.kind) {
    case Kind::Int:
        return n.i;
    case Kind::Long:
        // Keeps the low 32 bits instead of saturating, so a Long of 4294967301 (2^32 + 5) gives 5,
        // while a Double of the same value gives 2147483647.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(n.l));
    case Kind::Float:
        return Saturate<std::int32_t>(n.f);
    default:
        return Saturate<std::int32_t>(n.d);
    }
}
std::int64_t ToLong(const ScalarNode& n) {
    switch (n.kind) {
    case Kind::Int:
        return n.i;
    case Kind::Long:
        return n.l;
    case Kind::Float:
        return Saturate<std::int64_t>(n.f);
    default:
        return Saturate<std::int64_t>(n.d);
    }
}
// Integers may lose precision here: 16777217 becomes 16777216, since a float has 24 significant
// bits.
float ToFloat(const ScalarNode& n) {
    switch (n.kind) {
    case Kind::Int:
        return static_cast<float>(n.i);
    case Kind::Long:
        return static_cast<float>(n.l);
    case Kind::Float:
        return n.f;
    default:
        return NarrowToFloat(n.d);
    }
}
double ToDouble(const ScalarNode& n) {
    switch (n.kind) {
    case Kind::Int:
        return n.i;
    case Kind::Long:
        return static_cast<double>(n.l);
    case Kind::Float:
        return n.f;
    default:
        return n.d;
    }
}

std::string NumberText(const ScalarNode& n) {
    switch (n.kind) {
    case Kind::Int:
        return engine::NumberText::FormatInt(n.i);
    case Kind::Long:
        return engine::NumberText::FormatInt(n.l);
    case Kind::Float:
        return engine::NumberText::FormatFloat(n.f);
    default:
        return engine::NumberText::FormatDouble(n.d);
    }
}

// The caller must know that the node is a scalar, since the default case reads the double member.
// Int and Long fill different alternatives of the variant, so the stored width is kept.
JRawValue RawOf(const Node& n) {
    switch (n.kind) {
    case Kind::String:
        return AsStringNode(n).value;
    case Kind::Bool:
        return AsScalarNode(n).b;
    case Kind::Int:
        return AsScalarNode(n).i;
    case Kind::Long:
        return AsScalarNode(n).l;
    case Kind::Float:
        return AsScalarNode(n).f;
    default:
        return AsScalarNode(n).d;
    }
}

// Covers Bool, the numbers and String, and depends on their order in Kind. None and Null come
// before the range, Object and Array after it.
bool IsValueKind(Kind k) {
    return k >= Kind::Bool && k <= Kind::String;
}

// Gives plain text, not JSON: a string has no quotes or escapes, and a bool is "True" or "False".
// Callers check IsValueKind first, as the default case takes the node for a number.
std::string CultureText(const Node& n) {
    switch (n.kind) {
    case Kind::String:
        return AsStringNode(n).value;
    case Kind::Bool:
        return AsScalarNode(n).b ? "True" : "False";
    default:
        return NumberText(AsScalarNode(n));
    }
}

// Copies recursively, so the result shares no node with the source. A node that sits in two places
// is copied twice and the copies are then independent. The copied root and array elements have no
// name.
JToken CopyNode(const Node& n) {
    switch (n.kind) {
    case Kind::None:
        return NewNone();
    case Kind::Null:
        return NewNull();
    case Kind::String:
        return NewString(AsStringNode(n).value);
    case Kind::Object: {
        JToken copy = NewObject();
        ObjectNode& target = AsObjectNode(*Access::Get(copy));
        const auto& members = AsObjectNode(n).members;
        target.members.reserve(members.size());
        for (const auto& m : members)
            target.Store(m.Key, CopyNode(*Access::Get(m.Value)));
        return copy;
    }
    case Kind::Array: {
        JToken copy = NewArray();
        auto& target = AsArrayNode(*Access::Get(copy)).items;
        const auto& items = AsArrayNode(n).items;
        target.reserve(items.size());
        for (const auto& item : items)
            target.push_back(CopyNode(*Access::Get(item)));
        return copy;
    }
    default: {
        auto* node = new ScalarNode(n.kind);
        std::memcpy(&node->d, &AsScalarNode(n).d, sizeof node->d); // whichever member is live
        return Access::Adopt(node);
    }
    }
}

// Recurses in stored order. JNone and JNull both come out as null, so the difference between them
// is lost in the text.
void WriteNode(const Node& n, JsonWriter& writer) {
    switch (n.kind) {
    case Kind::None:
    case Kind::Null:
        writer.Write(nullptr);
        break;
    case Kind::String:
        writer.Write(std::string_view(AsStringNode(n).value));
        break;
    case Kind::Bool:
        writer.Write(AsScalarNode(n).b);
        break;
    case Kind::Int:
        // The cast picks the writer's overload by exact type, as does the long long cast below;
        // the fixed-width types are aliases whose underlying type depends on the platform.
        writer.Write(static_cast<int>(AsScalarNode(n).i));
        break;
    case Kind::Long:
        writer.Write(static_cast<long long>(AsScalarNode(n).l));
        break;
    case Kind::Float:
        writer.Write(AsScalarNode(n).f);
        break;
    case Kind::Double:
        writer.Write(AsScalarNode(n).d);
        break;
    case Kind::Object:
        writer.WriteObjectStart();
        for (const auto& m : AsObjectNode(n).members) {
            writer.WritePropertyName(m.Key);
            WriteNode(*Access::Get(m.Value), writer);
        }
        writer.WriteObjectEnd();
        break;
    case Kind::Array:
        writer.WriteArrayStart();
        for (const auto& item : AsArrayNode(n).items)
            WriteNode(*Access::Get(item), writer);
        writer.WriteArrayEnd();
        break;
    }
}

// Gives no value when the key is not an integer. Parsing follows the current culture, so what
// counts as an integer can depend on it.
std::optional<int> ArrayPosition(std::string_view key) {
    return engine::NumberText::ParseInt(key, engine::CultureInfo::CurrentCulture());
}

} // namespace

// --- construction -------------------------------------------------------------------------

JToken::JToken(const char* text) : JToken(text ? NewString(text) : NewNull()) {}
JToken::JToken(std::string_view text) : JToken(NewString(std::string(text))) {}
JToken::JToken(const std::string& text) : JToken(NewString(text)) {}
JToken::JToken(std::string&& text) : JToken(NewString(std::move(text))) {}
JToken::JToken(bool value) : JToken(NewBool(value)) {}
JToken::JToken(int value) : JToken(NewInt(value)) {}
JToken::JToken(long value) : JToken(NewLong(value)) {}
// Both long types make a Long node whatever the value, so JToken(5L) and JToken(5) have different
// kinds and are not equal.
JToken::JToken(long long value) : JToken(NewLong(value)) {}
JToken::JToken(float value) : JToken(NewFloat(value)) {}
JToken::JToken(double value) : JToken(NewDouble(value)) {}
JToken::JToken(std::optional<bool> value) : JToken(value ? NewBool(*value) : NewNull()) {}
JToken::JToken(std::optional<int> value) : JToken(value ? NewInt(*value) : NewNull()) {}
JToken::JToken(std::optional<std::int64_t> value) : JToken(value ? NewLong(*value) : NewNull()) {}
JToken::JToken(std::optional<float> value) : JToken(value ? NewFloat(*value) : NewNull()) {}
JToken::JToken(std::optional<double> value) : JToken(value ? NewDouble(*value) : NewNull()) {}

// The default stands in for a failure, not for an empty result: when Parse returns a handle
// without a node, that handle is what the caller gets.
JToken JToken::OptParse(std::string_view json, JToken defaultValue) noexcept {
    try {
        return Parse(json);
    } catch (...) {
        return defaultValue;
    }
}

// The one check for an empty handle. Members here reach the node through it before they use node_
// directly, so a new member should do the same.
detail::Node& JToken::Node() const {
    if (!node_) ThrowNoNode();
    return *node_;
}

// --- identity -----------------------------------------------------------------------------

const std::optional<std::string>& JToken::Name() const {
    return Node().name;
}
// The name belongs to the node, not to its place in a collection, so a node shared by two objects
// has one name for both.
void JToken::SetName(std::optional<std::string> name) const {
    Node().name = std::move(name);
}
JType JToken::Type() const {
    return TypeOf(Node().kind);
}
// Empty objects and arrays count as valid; only the two marker kinds do not.
bool JToken::IsValid() const {
    Kind k = Node().kind;
    return k != Kind::None && k != Kind::Null;
}
bool JToken::IsValue() const {
    return IsValueKind(Node().kind);
}

// --- indexers -----------------------------------------------------------------------------

JToken JToken::operator[](int position) const {
    auto& n = Node();
    // On an object, position 3 looks up the key "3", so a missing one gives a JNone instead of a
    // range error.
    if (n.kind == Kind::Object) return (*this)[engine::NumberText::FormatInt(position)];
    if (n.kind != Kind::Array) ThrowInvalidType(n, "Get[int]");
    const auto& items = AsArrayNode(n).items;
    // The negative test comes first, since a negative int turns into a huge number when cast to
    // size_t. The exception shares the array, which keeps it alive while the error is handled.
    if (position < 0 || static_cast<std::size_t>(position) >= items.size())
        throw JIndexOutOfRangeException(Access::Share<JArray>(node_), position);
    return items[static_cast<std::size_t>(position)];
}

JToken JToken::operator[](std::string_view key) const {
    auto& n = Node();
    if (n.kind == Kind::Object) {
        const auto& object = AsObjectNode(n);
        std::ptrdiff_t at = object.Find(key);
        // The new node is not attached to the object, so changing it leaves the object as it was.
        // Use Set to add a member.
        if (at < 0) return NewNone(std::string(key));
        return object.members[static_cast<std::size_t>(at)].Value;
    }
    if (n.kind != Kind::Array) ThrowInvalidType(n, "Get[string]");
    // The key "2" on an array means position 2. A key that is no integer is a type error, while
    // "9" on a shorter array goes on to the range error of the position indexer.
    std::optional<int> position = ArrayPosition(key);
    if (!position) ThrowInvalidType(n, "Get[string]");
    return (*this)[*position];
}

void JToken::Set(std::string_view key, JToken value) const {
    auto& n = Node();
    if (n.kind == Kind::Object) {
        AsObjectNode(n).Store(key, std::move(value));
        return;
    }
    if (n.kind != Kind::Array) ThrowInvalidType(n, "Set[string]");
    std::optional<int> position = ArrayPosition(key);
    if (!position) ThrowInvalidType(n, "Set[string]");
    Set(*position, std::move(value));
}

void JToken::Set(int position, JToken value) const {
    auto& n = Node();
    if (n.kind == Kind::Object) {
        AsObjectNode(n).Store(engine::NumberText::FormatInt(position), std::move(value));
        return;
    }
    // An array is only overwritten here, never extended: with three elements, position 3 throws
    // just as -1 does.
    if (n.kind != Kind::Array) ThrowInvalidType(n, "Set[int]");
    auto& items = AsArrayNode(n).items;
    if (position < 0 || static_cast<std::size_t>(position) >= items.size())
        throw JIndexOutOfRangeException(Access::Share<JArray>(node_), position);
    // A handle without a node is replaced by a JNull, because CopyNode and WriteNode dereference
    // each element without checking it.
    items[static_cast<std::size_t>(position)] = value ? std::move(value) : NewNull();
}

int JToken::Count() const {
    auto& n = Node();
    if (n.kind == Kind::Object) return static_cast<int>(AsObjectNode(n).members.size());
    if (n.kind == Kind::Array) return static_cast<int>(AsArrayNode(n).items.size());
    // ThrowInvalidType never returns, so no return statement is needed after it.
    ThrowInvalidType(n, "Count");
}

// Follows one part per round: "a.1.b" takes member a, then position 1 if that is an array, then
// member b. A missing member gives a JNone, but on an array a part that is no integer or is out of
// range throws. Keys that contain a dot cannot be reached this way.
JToken JToken::Get(std::string_view path) const {
    auto& n = Node();
    if (n.kind != Kind::Object && n.kind != Kind::Array) return NewNone(std::string(path));
    JToken current = *this;
    for (;;) {
        std::size_t dot = path.find('.');
        std::string_view part = path.substr(0, dot);
        Kind k = Access::Get(current)->kind;
        // A walk that meets a scalar or a missing member stops with a JNone named after the part
        // it could not look up. If a is missing in "a.b", the result is named "b".
        if (k != Kind::Object && k != Kind::Array) return NewNone(std::string(part));
        current = current[part];
        if (dot == std::string_view::npos) return current;
        path.remove_prefix(dot + 1);
    }
}

// --- Opt accessors ------------------------------------------------------------------------

bool JToken::OptBool(bool defaultValue) const {
    auto& n = Node();
    if (n.kind == Kind::Bool) return AsScalarNode(n).b;
    if (n.kind == Kind::String)
        return engine::NumberText::ParseBool(AsStringNode(n).value).value_or(defaultValue);
    return defaultValue;
}

// Numbers of any kind are converted, so a Double of 12.9 gives 12. Strings are parsed, which the
// Get and As families do not do. A Bool gives the default.
int JToken::OptInt(int defaultValue) const {
    auto& n = Node();
    if (IsNumberKind(n.kind)) return ToInt(AsScalarNode(n));
    if (n.kind == Kind::String)
        return engine::NumberText::ParseInt(AsStringNode(n).value).value_or(defaultValue);
    return defaultValue;
}

std::int64_t JToken::OptLong(std::int64_t defaultValue) const {
    auto& n = Node();
    if (IsNumberKind(n.kind)) return ToLong(AsScalarNode(n));
    if (n.kind == Kind::String)
        return engine::NumberText::ParseLong(AsStringNode(n).value).value_or(defaultValue);
    return defaultValue;
}

float JToken::OptFloat(float defaultValue) const {
    auto& n = Node();
    if (IsNumberKind(n.kind)) return ToFloat(AsScalarNode(n));
    if (n.kind == Kind::String)
        return engine::NumberText::ParseFloat(AsStringNode(n).value).value_or(defaultValue);
    return defaultValue;
}

double JToken::OptDouble(double defaultValue) const {
    auto& n = Node();
    if (IsNumberKind(n.kind)) return ToDouble(AsScalarNode(n));
    if (n.kind == Kind::String)
        return engine::NumberText::ParseDouble(AsStringNode(n).value).value_or(defaultValue);
    return defaultValue;
}

// Numbers and bools are turned into text too, whereas GetString and AsString accept only a String
// node.
std::string JToken::OptString(std::string_view defaultValue) const {
    auto& n = Node();
    if (IsValueKind(n.kind)) return CultureText(n);
    return std::string(defaultValue);
}

std::optional<JRawValue> JToken::OptValue(std::optional<JRawValue> defaultValue) const {
    auto& n = Node();
    if (IsValueKind(n.kind)) return RawOf(n);
    return defaultValue;
}

JObject JToken::OptObject(const JObject& defaultValue) const {
    return Node().kind == Kind::Object ? Access::Share<JObject>(node_) : defaultValue;
}
// The fallback object is new and not part of the tree, so members added to it do not show up under
// this token.
JObject JToken::OptObject() const {
    return Node().kind == Kind::Object ? Access::Share<JObject>(node_) : JObject::New();
}
JArray JToken::OptArray(const JArray& defaultValue) const {
    return Node().kind == Kind::Array ? Access::Share<JArray>(node_) : defaultValue;
}
JArray JToken::OptArray() const {
    return Node().kind == Kind::Array ? Access::Share<JArray>(node_) : JArray::New();
}
JCollection JToken::OptCollection(const JCollection& defaultValue) const {
    return JCollection::Holds(Node().kind) ? Access::Share<JCollection>(node_) : defaultValue;
}
JCollection JToken::OptCollection() const {
    if (JCollection::Holds(Node().kind)) return Access::Share<JCollection>(node_);
    JArray empty = JArray::New();
    // Share raises the count to 2 and the local handle drops it back to 1 on return, which leaves
    // the result as sole owner of the empty array.
    return Access::Share<JCollection>(Access::Get(empty));
}

// --- Get accessors ------------------------------------------------------------------------

std::optional<bool> JToken::GetBool() const {
    auto& n = Node();
    if (n.kind == Kind::Bool) return AsScalarNode(n).b;
    return std::nullopt;
}
std::optional<int> JToken::GetInt() const {
    auto& n = Node();
    // Converts between number kinds just as OptInt does, with the same wrapping and saturating,
    // but gives no value for text such as "5".
    if (IsNumberKind(n.kind)) return ToInt(AsScalarNode(n));
    return std::nullopt;
}
std::optional<std::int64_t> JToken::GetLong() const {
    auto& n = Node();
    if (IsNumberKind(n.kind)) return ToLong(AsScalarNode(n));
    return std::nullopt;
}
std::optional<float> JToken::GetFloat() const {
    auto& n = Node();
    if (IsNumberKind(n.kind)) return ToFloat(AsScalarNode(n));
    return std::nullopt;
}
std::optional<double> JToken::GetDouble() const {
    auto& n = Node();
    if (IsNumberKind(n.kind)) return ToDouble(AsScalarNode(n));
    return std::nullopt;
}
std::optional<std::string> JToken::GetString() const {
    auto& n = Node();
    if (n.kind == Kind::String) return AsStringNode(n).value;
    return std::nullopt;
}
std::optional<JRawValue> JToken::GetValue() const {
    auto& n = Node();
    if (IsValueKind(n.kind)) return RawOf(n);
    return std::nullopt;
}
JObject JToken::GetObject() const {
    // The fallback is a handle without a node, so callers must test it before calling its members.
    return Node().kind == Kind::Object ? Access::Share<JObject>(node_) : JObject();
}
JArray JToken::GetArray() const {
    return Node().kind == Kind::Array ? Access::Share<JArray>(node_) : JArray();
}
JCollection JToken::GetCollection() const {
    return JCollection::Holds(Node().kind) ? Access::Share<JCollection>(node_) : JCollection();
}

// --- As accessors -------------------------------------------------------------------------

bool JToken::AsBool() const {
    auto& n = Node();
    if (n.kind != Kind::Bool) ThrowInvalidType(n, "AsBool");
    return AsScalarNode(n).b;
}
int JToken::AsInt() const {
    auto& n = Node();
    // Any number kind will do, so a Double of 12.9 gives 12 without an error. The operation text
    // should match the method name, as it goes into the message.
    if (!IsNumberKind(n.kind)) ThrowInvalidType(n, "AsInt");
    return ToInt(AsScalarNode(n));
}
std::int64_t JToken::AsLong() const {
    auto& n = Node();
    if (!IsNumberKind(n.kind)) ThrowInvalidType(n, "AsLong");
    return ToLong(AsScalarNode(n));
}
float JToken::AsFloat() const {
    auto& n = Node();
    if (!IsNumberKind(n.kind)) ThrowInvalidType(n, "AsFloat");
    return ToFloat(AsScalarNode(n));
}
double JToken::AsDouble() const {
    auto& n = Node();
    if (!IsNumberKind(n.kind)) ThrowInvalidType(n, "AsDouble");
    return ToDouble(AsScalarNode(n));
}
std::string JToken::AsString() const {
    auto& n = Node();
    if (n.kind != Kind::String) ThrowInvalidType(n, "AsString");
    return AsStringNode(n).value;
}
JRawValue JToken::AsValue() const {
    auto& n = Node();
    if (!IsValueKind(n.kind)) ThrowInvalidType(n, "AsValue");
    return RawOf(n);
}
JObject JToken::AsObject() const {
    auto& n = Node();
    if (n.kind != Kind::Object) ThrowInvalidType(n, "AsObject");
    return Access::Share<JObject>(node_);
}
JArray JToken::AsArray() const {
    auto& n = Node();
    if (n.kind != Kind::Array) ThrowInvalidType(n, "AsArray");
    return Access::Share<JArray>(node_);
}
JCollection JToken::AsCollection() const {
    auto& n = Node();
    if (!JCollection::Holds(n.kind)) ThrowInvalidType(n, "AsCollection");
    return Access::Share<JCollection>(node_);
}

// --- copy, text, equality -----------------------------------------------------------------

JToken JToken::Copy() const {
    return CopyNode(Node());
}

void JToken::Write(JsonWriter& writer) const {
    WriteNode(Node(), writer);
}

std::string JToken::ToString() const {
    auto& n = Node();
    if (n.kind == Kind::None || n.kind == Kind::Null) return "null";
    // Takes a scalar out before the writer is used, so a string at the top has no quotes, while
    // strings inside a collection go through the writer.
    if (IsValueKind(n.kind)) return CultureText(n);
    std::string text;
    JsonWriter writer(text);
    WriteNode(n, writer);
    return text;
}

std::string JToken::ToFormatString() const {
    auto& n = Node();
    std::string text;
    JsonWriter writer(text);
    // Has to be set before WriteNode, which produces all the output in one pass.
    writer.SetPrettyPrint(true);
    WriteNode(n, writer);
    return text;
}

// Names play no part in the comparison. Collections are not compared by content: two separate
// arrays holding the same numbers are unequal.
bool JToken::Equals(const JToken& other) const {
    auto& a = Node();
    if (!other.node_) return false;
    const auto& b = *other.node_;
    // Different kinds are never equal, so an Int 1, a Long 1 and a Double 1.0 all differ, as do
    // JNull and JNone.
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case Kind::None:
    case Kind::Null:
        return true;
    case Kind::String:
        return AsStringNode(a).value == AsStringNode(b).value;
    case Kind::Bool:
        return AsScalarNode(a).b == AsScalarNode(b).b;
    case Kind::Int:
        return AsScalarNode(a).i == AsScalarNode(b).i;
    case Kind::Long:
        return AsScalarNode(a).l == AsScalarNode(b).l;
    case Kind::Float:
        return AsScalarNode(a).f == AsScalarNode(b).f;
    case Kind::Double:
        return AsScalarNode(a).d == AsScalarNode(b).d;
    default:
        return &a == &b;
    }
}

// Must follow Equals: whatever it calls equal needs the same hash. Collections therefore hash by
// address, and adding members does not change their hash.
std::size_t JToken::GetHashCode() const {
    auto& n = Node();
    switch (n.kind) {
    case Kind::None:
    case Kind::Null:
        return 0;
    case Kind::String:
        return std::hash<std::string>{}(AsStringNode(n).value);
    case Kind::Bool:
        return std::hash<bool>{}(AsScalarNode(n).b);
    case Kind::Int:
        return std::hash<std::int32_t>{}(AsScalarNode(n).i);
    case Kind::Long:
        return std::hash<std::int64_t>{}(AsScalarNode(n).l);
    case Kind::Float:
        return std::hash<float>{}(AsScalarNode(n).f);
    case Kind::Double:
        return std::hash<double>{}(AsScalarNode(n).d);
    default:
        return std::hash<const void*>{}(&n);
    }
}

bool operator==(const JToken& a, const JToken& b) {
    // Settles two empty handles as equal, and the next line handles a single empty one, so Equals
    // is never called on a handle that would throw. A shared node also counts as equal to itself
    // here even if it holds NaN, for which Equals gives false.
    if (a.node_ == b.node_) return true;
    if (!a.node_ || !b.node_) return false;
    return a.Equals(b);
}

// --- scalar and marker handles ------------------------------------------------------------

JValue::JValue(const char* text) : JToken(NewString(text ? text : "")) {}
JValue::JValue(std::string_view text) : JToken(text) {}
JValue::JValue(const std::string& text) : JToken(text) {}
JValue::JValue(std::string&& text) : JToken(std::move(text)) {}
JValue::JValue(bool value) : JToken(value) {}
JValue::JValue(int value) : JToken(value) {}
JValue::JValue(long value) : JToken(value) {}
JValue::JValue(long long value) : JToken(value) {}
JValue::JValue(float value) : JToken(value) {}
JValue::JValue(double value) : JToken(value) {}
JRawValue JValue::Value() const {
    return RawOf(Node());
}

// Here and in the classes below, the node's kind is not tested again; the handle must already hold
// a node of its own class, which Cast ensures by checking Holds.
std::string JString::Value() const {
    return AsStringNode(Node()).value;
}
bool JBool::Value() const {
    return AsScalarNode(Node()).b;
}
std::int32_t JInt::Value() const {
    return AsScalarNode(Node()).i;
}
std::int64_t JLong::Value() const {
    return AsScalarNode(Node()).l;
}
float JFloat::Value() const {
    return AsScalarNode(Node()).f;
}
double JDouble::Value() const {
    return AsScalarNode(Node()).d;
}

// The temporary token lives until the end of the return statement, so Share can take its own
// reference before the first one is dropped.
JNull JNull::New() {
    return Access::Share<JNull>(Access::Get(NewNull()));
}
JNull JNull::New(std::string name) {
    JNull token = New();
    token.SetName(std::move(name));
    return token;
}
JNone JNone::New() {
    return Access::Share<JNone>(Access::Get(NewNone()));
}
JNone JNone::New(std::string name) {
    return Access::Share<JNone>(Access::Get(NewNone(name)));
}

} // namespace KPlugin::Data::Json
