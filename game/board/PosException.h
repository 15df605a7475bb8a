/*
 * Reports a bad board position: the row and column go into the message as decimal numbers and stay
 * readable through row() and col(), so a handler need not parse the text.
 */
#pragma once

#include "engine/device/CultureInfo.h"

#include <stdexcept>
#include <string>

namespace UIScripts::Game {

// A board position outside rows and columns 1 to 10.
class PosException : public std::out_of_range {
public:
    PosException(int row, int col)
        : std::out_of_range("row:" + engine::NumberText::FormatInt(row) +
                            ",col:" + engine::NumberText::FormatInt(col) + "超出范围"),
          row_(row), col_(col) {}
    int row() const { return row_; }
    int col() const { return col_; }

private:
    int row_;
    int col_;
};

} // namespace UIScripts::Game
