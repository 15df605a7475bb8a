#pragma once

#include "engine/assets/ScriptableObject.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// A JSON object of plain members without a "type": each string, number or boolean member is
// kept as its text (numbers as written in the file, booleans as "true"/"false"). Key assets
// {"key", "iv"} are of this kind.
class DataAsset : public ScriptableObject {
    ENGINE_TYPE(DataAsset, ScriptableObject)

public:
    DataAsset() = default;

    // nullptr for a missing member.
    const std::string* GetString(std::string_view key) const;
    bool Has(std::string_view key) const { return GetString(key) != nullptr; }
    const std::map<std::string, std::string, std::less<>>& fields() const { return fields_; }
    void SetString(std::string key, std::string value) {
        fields_.insert_or_assign(std::move(key), std::move(value));
    }

private:
    std::map<std::string, std::string, std::less<>> fields_;
};

} // namespace engine
