/*
 * Builds a text asset by copying the file's bytes unchanged into its string.
 */
#include "engine/assets/TextAsset.h"

namespace engine {

TextAsset::TextAsset(std::string name, std::vector<std::uint8_t> bytes)
    : Object(std::move(name)), text_(bytes.begin(), bytes.end()) {}

} // namespace engine
