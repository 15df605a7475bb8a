#pragma once

// Node layouts, private to the JSON library.

#include "foundation/json/JObject.h"
#include "foundation/json/JToken.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KPlugin::Data::Json::detail {

struct StringNode : Node {
    explicit StringNode(std::string text) : Node(Kind::String), value(std::move(text)) {}
    std::string value;
};

struct ScalarNode : Node {
    explicit ScalarNode(Kind k) : Node(k) {}
    union {
        bool b;
        std::int32_t i;
        std::int64_t l;
        float f;
        double d = 0;
    };
};

// Members in a vector, found by a linear scan while the object is small and through an
// open-addressing table of member positions once it is not.
struct ObjectNode : Node {
    ObjectNode() : Node(Kind::Object) {}

    // Position of the member, or -1.
    std::ptrdiff_t Find(std::string_view key) const;
    // Replaces the value of an existing key in its place, else appends; names the value.
    void Store(std::string_view key, JToken value);
    bool Erase(std::string_view key);
    void Clear();

    std::vector<JObject::Member> members;

private:
    void Rebuild();
    void IndexLast();
    std::vector<std::uint32_t> slots_; // member position + 1, 0 = empty
};

struct ArrayNode : Node {
    ArrayNode() : Node(Kind::Array) {}
    std::vector<JToken> items;
};

inline StringNode& AsStringNode(Node& n) {
    return static_cast<StringNode&>(n);
}
inline const StringNode& AsStringNode(const Node& n) {
    return static_cast<const StringNode&>(n);
}
inline ScalarNode& AsScalarNode(Node& n) {
    return static_cast<ScalarNode&>(n);
}
inline const ScalarNode& AsScalarNode(const Node& n) {
    return static_cast<const ScalarNode&>(n);
}
inline ObjectNode& AsObjectNode(Node& n) {
    return static_cast<ObjectNode&>(n);
}
inline const ObjectNode& AsObjectNode(const Node& n) {
    return static_cast<const ObjectNode&>(n);
}
inline ArrayNode& AsArrayNode(Node& n) {
    return static_cast<ArrayNode&>(n);
}
inline const ArrayNode& AsArrayNode(const Node& n) {
    return static_cast<const ArrayNode&>(n);
}

// Hands out the nodes of one parse from a few large slabs instead of one heap block each.
// Every slab counts the nodes still alive in it and is freed by the last one to go, so nodes
// may outlive the arena and each other in any order, like heap nodes.
class NodeArena {
public:
    static constexpr std::size_t Unit = 8;
    // The head of a slab; nodes follow it.
    struct SlabHead {
        std::uint32_t live = 0;
        bool open = true; // the arena still allocates from it
    };
    static constexpr std::size_t HeadSize = 16;

    NodeArena() = default;
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;
    ~NodeArena() { Close(); }

    template <class T, class... Args>
    T* New(Args&&... args) {
        static_assert(alignof(T) <= Unit);
        constexpr std::size_t size = (sizeof(T) + Unit - 1) / Unit * Unit;
        if (static_cast<std::size_t>(end_ - next_) < size) Grow();
        char* at = next_;
        T* node = new (at) T(std::forward<Args>(args)...);
        next_ += size;
        ++head_->live;
        node->slab = static_cast<std::uint16_t>((at - reinterpret_cast<char*>(head_)) / Unit);
        return node;
    }

private:
    void Grow();
    void Close() noexcept;

    SlabHead* head_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
    std::size_t nextSize_ = 4096;
};

// Fresh nodes, owned by the returned handle.
JToken NewNone(std::optional<std::string> name = std::nullopt);
JToken NewNull();
JToken NewString(std::string text);
JToken NewBool(bool value);
JToken NewInt(std::int32_t value);
JToken NewLong(std::int64_t value);
JToken NewFloat(float value);
JToken NewDouble(double value);
JToken NewObject();
JToken NewArray();

// Sets the name without reallocating when the old one has room.
inline void SetName(Node& node, std::string_view name) {
    if (node.name)
        node.name->assign(name);
    else
        node.name.emplace(name);
}

JType TypeOf(Kind kind);
const char* TypeName(JType type);
[[noreturn]] void ThrowInvalidType(const Node& node, const char* operation);
[[noreturn]] void ThrowNoNode();

inline constexpr const char* DepthMessage = "Nesting is deeper than 512 arrays and objects";

} // namespace KPlugin::Data::Json::detail
