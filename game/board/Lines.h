#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace UIScripts::Game {

// The rows and columns a placement completed, each in the order first met.
struct Lines {
    std::vector<std::int32_t> Rows;
    std::vector<std::int32_t> Cols;

    int Nums() const { return static_cast<int>(Rows.size() + Cols.size()); }
    bool IsEmpty() const { return Nums() == 0; }

    // Set semantics: a number already present is not added again.
    void AddRow(std::int32_t row) { AddOnce(Rows, row); }
    void AddCol(std::int32_t col) { AddOnce(Cols, col); }

private:
    static void AddOnce(std::vector<std::int32_t>& set, std::int32_t value) {
        if (std::find(set.begin(), set.end(), value) == set.end()) set.push_back(value);
    }
};

} // namespace UIScripts::Game
