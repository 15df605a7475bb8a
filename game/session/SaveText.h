#pragma once

#include "game/session/SaveValue.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace UIScripts::Game {

// The save file is JSON-like text with one difference the shared JSON reader refuses:
// integer-keyed maps are written with bare numeric member names ({1:...,2:null}). Numbers are
// integers only, since nothing the game stores has a fraction.
class SaveFormatError : public std::runtime_error {
public:
    SaveFormatError(const std::string& message, std::size_t offset)
        : std::runtime_error(message + " at byte " + std::to_string(offset)), offset_(offset) {}
    std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};

namespace SaveText {

// Compact text: no spaces, no line breaks.
void Write(const SaveValue& value, std::string& out);
std::string Write(const SaveValue& value);

// Reads exactly one value (white space around it allowed). Throws SaveFormatError.
SaveValue Parse(std::string_view text);

// One member of the file's outer object, with the exact bytes of its value so that a rewrite
// can copy the members it does not change.
struct Member {
    std::string name;
    std::string_view raw;
    SaveValue value;
};

// The outer object of a save file: quoted member names only. An empty or all-blank text is an
// empty document. Throws SaveFormatError; `raw` views point into `text`. Without
// `buildValues` the whole text is still checked but every `value` is null; Parse(raw) gives a
// member's value when it is wanted.
std::vector<Member> ParseDocument(std::string_view text, bool buildValues = true);

} // namespace SaveText
} // namespace UIScripts::Game
