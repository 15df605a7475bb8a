#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace UIScripts::Game {

// One value of the save file: the few kinds the game stores. Objects keep their members in the
// order they were added, which is the order they are written in; integer-keyed maps are a kind
// of their own because the file writes their keys as bare numbers.
class SaveValue {
public:
    enum class Kind { Null, Bool, Int, String, Array, Object, IntMap };

    SaveValue() = default;
    static SaveValue Bool(bool value);
    static SaveValue Int(std::int64_t value);
    static SaveValue String(std::string value);
    static SaveValue Array();
    static SaveValue Object();
    static SaveValue IntMap();

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }

    // Only meaningful for the matching kind; callers check kind() first.
    bool boolean() const { return boolean_; }
    std::int64_t integer() const { return integer_; }
    const std::string& text() const { return text_; }

    // Array elements, object member values or map entry values, in order.
    const std::vector<SaveValue>& items() const { return items_; }
    // Object member names / map keys, parallel to items().
    const std::vector<std::string>& names() const { return names_; }
    const std::vector<std::int64_t>& keys() const { return keys_; }

    // Each returns *this so records read as one expression. Adding to a value of another kind
    // throws std::logic_error.
    SaveValue& Append(SaveValue value);
    SaveValue& Add(std::string name, SaveValue value);
    SaveValue& Add(std::int64_t key, SaveValue value);

    // The first member of that name / entry of that key, or nullptr.
    const SaveValue* Find(std::string_view name) const;
    const SaveValue* Find(std::int64_t key) const;

    friend bool operator==(const SaveValue&, const SaveValue&) = default;

private:
    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    std::int64_t integer_ = 0;
    std::string text_;
    std::vector<SaveValue> items_;
    std::vector<std::string> names_;
    std::vector<std::int64_t> keys_;
};

} // namespace UIScripts::Game
