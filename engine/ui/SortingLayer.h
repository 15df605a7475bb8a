#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The table of sorting layers, in draw order (lower values draw first). "Default" (id 0) is
// always there; other names get an id the first time they are set and keep it.
class SortingLayer {
public:
    // Replaces the order of the layers; "Default" is put first when the list leaves it out.
    // Duplicate or empty names throw std::invalid_argument.
    static void SetLayers(const std::vector<std::string>& names);
    static std::vector<std::string> layers();

    // 0 (Default) for a name that is not in the table.
    static int NameToID(std::string_view name);
    // "" for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // The layer's position in the order counted from Default (layers listed before Default
    // are negative); 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);
};

} // namespace engine
