/*
 * Gives JSON objects and arrays a common handle type and one forward iterator over their children.
 * The iterator is a node pointer with an index, and it picks the object or array storage only when
 * dereferenced.
 */
#pragma once

#include "foundation/json/JToken.h"

#include <cstddef>
#include <iterator>

namespace KPlugin::Data::Json {

// An object or an array. Enumerates its child nodes in order (an object's member values).
class JCollection : public JToken {
public:
    // Accepts both container kinds; JObject and JArray hide this with a test for their own.
    static bool Holds(detail::Kind kind) {
        return kind == detail::Kind::Object || kind == detail::Kind::Array;
    }
    static constexpr const char* FullName = "KPlugin.Data.Json.JCollection";

    JCollection() noexcept = default;
    JCollection(std::nullptr_t) noexcept {}

    // Invalidated, like a vector's, by adding or removing children.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = JToken;
        using difference_type = std::ptrdiff_t;
        using pointer = const JToken*;
        using reference = const JToken&;

        Iterator() = default;
        reference operator*() const;
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++index_;
            return old;
        }
        // Iterators of different nodes are unequal even at the same index, so compare only those
        // of one collection.
        friend bool operator==(const Iterator& a, const Iterator& b) {
            return a.node_ == b.node_ && a.index_ == b.index_;
        }

    private:
        friend class JCollection;
        Iterator(const detail::Node* node, std::size_t index) : node_(node), index_(index) {}
        // Does not own the node: a token must keep the collection alive during iteration. Null in
        // a default-made iterator, which must not be dereferenced.
        const detail::Node* node_ = nullptr;
        std::size_t index_ = 0;
    };

    Iterator begin() const;
    Iterator end() const;
};

} // namespace KPlugin::Data::Json
