/*
 * Implements JSON objects and arrays as handles over shared nodes, so the methods that change
 * content are const: they alter the node, not the handle. An object node keeps its members in
 * insertion order in a vector and, past a handful, adds a hash index of positions in that vector,
 * which has to follow each change to it. Storing an empty token puts a null node in its place, so
 * merging can use children without checking for a node. Merging copies what it takes from the
 * source, and the typed parse functions filter the general token parser by kind.
 */
#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JsonNodes.h"

#include <bit>
#include <functional>

namespace KPlugin::Data::Json {

using detail::Access;
using detail::Kind;
using detail::ObjectNode;

namespace detail {

namespace {
// Small objects are scanned; the hash table pays off only past a handful of members.
constexpr std::size_t IndexThreshold = 8;

std::size_t Hash(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}
} // namespace

// Returns the member's position or -1. Without an index it scans; otherwise it probes linearly
// from the key's hash. A slot holds position + 1, so that 0 can mean free, and a free slot ends
// the search because insertion would have used it.
std::ptrdiff_t ObjectNode::Find(std::string_view key) const {
    if (slots_.empty()) {
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i].Key == key) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }
    // The table size is a power of two, so the mask does the work of a modulo.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = Hash(key) & mask;; at = (at + 1) & mask) {
        std::uint32_t slot = slots_[at];
        if (slot == 0) return -1;
        if (members[slot - 1].Key == key) return slot - 1;
    }
}

// Sizes the table to at least twice the member count plus 2, rounded up to a power of two: 9
// members ask for 20 and get 32 slots. At least half the slots stay free, which is what lets the
// probe loops end.
void ObjectNode::Rebuild() {
    slots_.assign(std::bit_ceil(members.size() * 2 + 2), 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < members.size(); ++i) {
        std::size_t at = Hash(members[i].Key) & mask;
        while (slots_[at] != 0)
            at = (at + 1) & mask;
        slots_[at] = static_cast<std::uint32_t>(i + 1);
    }
}

// Indexes the member just appended, so it must run after the push_back. The ninth member creates
// the table; until then lookups scan.
void ObjectNode::IndexLast() {
    if (slots_.empty()) {
        if (members.size() > IndexThreshold) Rebuild();
        return;
    }
    // Keeps the table at most half full: 32 slots serve 16 members, and the 17th (34 > 32)
    // rebuilds it with 64.
    if (members.size() * 2 > slots_.size()) {
        Rebuild();
        return;
    }
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = Hash(members.back().Key) & mask;
    while (slots_[at] != 0)
        at = (at + 1) & mask;
    slots_[at] = static_cast<std::uint32_t>(members.size());
}

// Sets the key's value, keeping the place of an existing member. The name is written on the node
// itself, so a node shared by two keys carries the name stored last.
void ObjectNode::Store(std::string_view key, JToken value) {
    if (!value) value = NewNull();
    SetName(*Access::Get(value), key);
    std::ptrdiff_t at = Find(key);
    if (at >= 0) {
        // The key and its position do not change, so the index stays valid.
        members[static_cast<std::size_t>(at)].Value = std::move(value);
        return;
    }
    members.push_back({std::string(key), std::move(value)});
    IndexLast();
}

bool ObjectNode::Erase(std::string_view key) {
    std::ptrdiff_t at = Find(key);
    if (at < 0) return false;
    // Later members shift down by one, which makes their indexed positions stale, so the index is
    // rebuilt, or dropped once 8 or fewer members remain.
    members.erase(members.begin() + at);
    if (members.size() > IndexThreshold)
        Rebuild();
    else
        slots_.clear();
    return true;
}

void ObjectNode::Clear() {
    members.clear();
    slots_.clear();
}

} // namespace detail

namespace {

ObjectNode& Object(detail::Node& node) {
    return detail::AsObjectNode(node);
}

// Declared ahead because the two merges call each other for nested containers.
void MergeObject(ObjectNode& target, const ObjectNode& source);
void MergeArray(detail::ArrayNode& target, const detail::ArrayNode& source);

// Index-based loops: merging a node into one that contains it changes the source as it goes.
void MergeObject(ObjectNode& target, const ObjectNode& source) {
    // Merging a node into itself would change nothing, so it ends here; the same test applies at
    // each nested level.
    if (&target == &source) return;
    for (std::size_t i = 0; i < source.members.size(); ++i) {
        // Key and value are copied out because a store into the target may reallocate the very
        // vector they come from.
        const std::string key = source.members[i].Key;
        const JToken m = source.members[i].Value;
        detail::Node& mine = *Access::Get(m);
        std::ptrdiff_t at = target.Find(key);
        if (at >= 0) {
            // Held, so that a merge that replaces it cannot free it under our feet.
            const JToken held = target.members[static_cast<std::size_t>(at)].Value;
            detail::Node& existing = *Access::Get(held);
            if (existing.kind == Kind::Object && mine.kind == Kind::Object) {
                // Containers of the same kind merge in place, so other handles to the existing
                // node see the result. Merging {"a":{"y":2},"b":[5]} into {"a":{"x":1},"b":[1,2]}
                // gives {"a":{"x":1,"y":2},"b":[5,2]}.
                MergeObject(detail::AsObjectNode(existing), detail::AsObjectNode(mine));
                continue;
            }
            if (existing.kind == Kind::Array && mine.kind == Kind::Array) {
                MergeArray(detail::AsArrayNode(existing), detail::AsArrayNode(mine));
                continue;
            }
        }
        // Reached for a new key or for kinds that do not merge, and a null in the source
        // overwrites too. The copy keeps the two trees from sharing nodes.
        target.Store(key, m.Copy());
    }
}

// Merges by position: [1,{"a":1}] with [2,{"b":2},3] becomes [2,{"a":1,"b":2},3]. Target elements
// past the end of the source stay as they are.
void MergeArray(detail::ArrayNode& target, const detail::ArrayNode& source) {
    if (&target == &source) return;
    for (std::size_t i = 0; i < source.items.size(); ++i) {
        const JToken e = source.items[i];
        detail::Node& theirs = *Access::Get(e);
        if (i >= target.items.size()) {
            target.items.push_back(e.Copy());
            continue;
        }
        const JToken held = target.items[i];
        detail::Node& existing = *Access::Get(held);
        if (existing.kind == Kind::Object && theirs.kind == Kind::Object) {
            MergeObject(detail::AsObjectNode(existing), detail::AsObjectNode(theirs));
        } else if (existing.kind == Kind::Array && theirs.kind == Kind::Array) {
            MergeArray(detail::AsArrayNode(existing), detail::AsArrayNode(theirs));
        } else {
            target.items[i] = e.Copy();
        }
    }
}

} // namespace

JObject JObject::New() {
    return Access::Share<JObject>(Access::Get(detail::NewObject()));
}

bool JObject::Remove(std::string_view key) const {
    return Object(Node()).Erase(key);
}

void JObject::Clear() const {
    Object(Node()).Clear();
}

// The keys are copies, so a caller can remove members while going through them.
std::vector<std::string> JObject::Keys() const {
    std::vector<std::string> keys;
    const auto& members = Object(Node()).members;
    keys.reserve(members.size());
    for (const auto& m : members)
        keys.push_back(m.Key);
    return keys;
}

const JObject::Member* JObject::begin() const {
    return Object(Node()).members.data();
}

const JObject::Member* JObject::end() const {
    const auto& members = Object(Node()).members;
    return members.data() + members.size();
}

JObject JObject::Merge(const JObject& other) const {
    MergeObject(Object(Node()), Object(other.Node()));
    return *this;
}

JObject JObject::Copy() const {
    // Qualified, since a plain Copy() would call this method again.
    return JToken::Copy().Cast<JObject>();
}

JObject JObject::Parse(std::string_view json) {
    JToken token = JToken::Parse(json);
    // Valid text of another kind, such as [1], gives a JObject without a node rather than an
    // error.
    if (token && token.IsObject()) return token.AsObject();
    return JObject();
}

JObject JObject::OptParse(std::string_view json, JObject defaultValue) noexcept {
    JToken token = JToken::OptParse(json, nullptr);
    if (token && token.IsObject()) return token.AsObject();
    return defaultValue;
}

JObject JObject::OptParse(std::string_view json) {
    JToken token = JToken::OptParse(json, nullptr);
    if (token && token.IsObject()) return token.AsObject();
    // Made anew on each call, so callers can fill the result without affecting one another.
    return New();
}

JArray JArray::New() {
    return Access::Share<JArray>(Access::Get(detail::NewArray()));
}

namespace {
detail::ArrayNode& Array(detail::Node& node) {
    return detail::AsArrayNode(node);
}
} // namespace

void JArray::Add(JToken token) const {
    auto& items = Array(Node()).items;
    items.push_back(token ? std::move(token) : detail::NewNull());
}

void JArray::Insert(int position, JToken token) const {
    auto& items = Array(Node()).items;
    // The position just past the end is allowed and appends: with 3 items, 0 to 3 are valid here
    // but only 0 to 2 in RemoveAt.
    if (position < 0 || static_cast<std::size_t>(position) > items.size())
        throw JIndexOutOfRangeException(*this, position);
    items.insert(items.begin() + position, token ? std::move(token) : detail::NewNull());
}

void JArray::RemoveAt(int position) const {
    auto& items = Array(Node()).items;
    if (position < 0 || static_cast<std::size_t>(position) >= items.size())
        throw JIndexOutOfRangeException(*this, position);
    items.erase(items.begin() + position);
}

int JArray::IndexOf(const JToken& token) const {
    const auto& items = Array(Node()).items;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == token) return static_cast<int>(i);
    return -1;
}

// Takes out the first match only; later equal elements stay.
bool JArray::Remove(const JToken& token) const {
    int at = IndexOf(token);
    if (at < 0) return false;
    auto& items = Array(Node()).items;
    items.erase(items.begin() + at);
    return true;
}

bool JArray::Contains(const JToken& token) const {
    return IndexOf(token) >= 0;
}

void JArray::Clear() const {
    Array(Node()).items.clear();
}

void JArray::CopyTo(std::span<JToken> target, std::size_t start) const {
    const auto& items = Array(Node()).items;
    // Checking start first keeps the unsigned subtraction from wrapping. With 5 places and start 3
    // there is room for 2 items, so 3 throw before anything is written.
    if (start > target.size() || target.size() - start < items.size())
        throw JIndexOutOfRangeException(*this, static_cast<long long>(start));
    for (std::size_t i = 0; i < items.size(); ++i)
        target[start + i] = items[i];
}

// Node() is called although its result is unused, so an array without a node is treated here as in
// the other methods.
bool JArray::IsReadOnly() const {
    (void)Node();
    return false;
}

JToken JArray::First() const {
    const auto& items = Array(Node()).items;
    return items.empty() ? JToken() : items.front();
}

JToken JArray::Last() const {
    const auto& items = Array(Node()).items;
    return items.empty() ? JToken() : items.back();
}

const JToken* JArray::begin() const {
    return Array(Node()).items.data();
}

const JToken* JArray::end() const {
    const auto& items = Array(Node()).items;
    return items.data() + items.size();
}

JArray JArray::Merge(const JArray& other) const {
    MergeArray(Array(Node()), Array(other.Node()));
    return *this;
}

JArray JArray::Copy() const {
    return JToken::Copy().Cast<JArray>();
}

JArray JArray::Parse(std::string_view json) {
    JToken token = JToken::Parse(json);
    if (token && token.IsArray()) return token.AsArray();
    return JArray();
}

JArray JArray::OptParse(std::string_view json, JArray defaultValue) noexcept {
    JToken token = JToken::OptParse(json, nullptr);
    if (token && token.IsArray()) return token.AsArray();
    return defaultValue;
}

JArray JArray::OptParse(std::string_view json) {
    JToken token = JToken::OptParse(json, nullptr);
    if (token && token.IsArray()) return token.AsArray();
    return New();
}

// Looks the child up in the node's vector on each use. Whatever is not an object is taken to be an
// array, which relies on the node being one of the two kinds.
JCollection::Iterator::reference JCollection::Iterator::operator*() const {
    if (node_->kind == Kind::Object) return detail::AsObjectNode(*node_).members[index_].Value;
    return detail::AsArrayNode(*node_).items[index_];
}

JCollection::Iterator JCollection::begin() const {
    return Iterator(&Node(), 0);
}

JCollection::Iterator JCollection::end() const {
    const detail::Node& n = Node();
    return Iterator(&n, static_cast<std::size_t>(Count()));
}

} // namespace KPlugin::Data::Json
