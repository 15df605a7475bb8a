#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A file's contents as loaded: .txt, .bytes and .json files all load as text assets. The text
// is the bytes as they are (UTF-8 expected, not checked).
class TextAsset : public Object {
    ENGINE_TYPE(TextAsset, Object)

public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    TextAsset(std::string name, std::vector<std::uint8_t> bytes);

    const std::string& text() const { return text_; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(text_.data()), text_.size()};
    }

private:
    std::string text_;
};

} // namespace engine
