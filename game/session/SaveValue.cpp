/*
 * Holds a save value as a kind tag plus storage chosen by it: scalars fill one field, while
 * containers push their children into one shared vector. Objects and integer maps also push a name
 * or key into a second vector, so index i there labels item i. The factories set the kind, and the
 * adders check it before they change anything.
 */
#include "game/session/SaveValue.h"

#include <stdexcept>

namespace UIScripts::Game {

SaveValue SaveValue::Bool(bool value) {
    SaveValue v;
    v.kind_ = Kind::Bool;
    v.boolean_ = value;
    return v;
}

SaveValue SaveValue::Int(std::int64_t value) {
    SaveValue v;
    v.kind_ = Kind::Int;
    v.integer_ = value;
    return v;
}

SaveValue SaveValue::String(std::string value) {
    SaveValue v;
    v.kind_ = Kind::String;
    v.text_ = std::move(value);
    return v;
}

SaveValue SaveValue::Array() {
    SaveValue v;
    v.kind_ = Kind::Array;
    return v;
}

SaveValue SaveValue::Object() {
    SaveValue v;
    v.kind_ = Kind::Object;
    return v;
}

SaveValue SaveValue::IntMap() {
    SaveValue v;
    v.kind_ = Kind::IntMap;
    return v;
}

SaveValue& SaveValue::Append(SaveValue value) {
    if (kind_ != Kind::Array) throw std::logic_error("SaveValue: Append needs an array");
    items_.push_back(std::move(value));
    return *this;
}

SaveValue& SaveValue::Add(std::string name, SaveValue value) {
    if (kind_ != Kind::Object) throw std::logic_error("SaveValue: a named member needs an object");
    // Duplicate names are not refused: adding "a" twice stores both members, and Find returns the
    // earlier one.
    names_.push_back(std::move(name));
    items_.push_back(std::move(value));
    return *this;
}

SaveValue& SaveValue::Add(std::int64_t key, SaveValue value) {
    if (kind_ != Kind::IntMap) throw std::logic_error("SaveValue: a numbered entry needs a map");
    keys_.push_back(key);
    items_.push_back(std::move(value));
    return *this;
}

const SaveValue* SaveValue::Find(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return &items_[i];
    // Also the result for other kinds, whose names_ stays empty. A found pointer aims into items_,
    // so use it before the next Add.
    return nullptr;
}

const SaveValue* SaveValue::Find(std::int64_t key) const {
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return &items_[i];
    return nullptr;
}

} // namespace UIScripts::Game
