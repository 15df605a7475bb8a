#pragma once

#include "game/board/Config.h"
#include "game/board/RandomBuilder.h"

#include <map>
#include <optional>

namespace UIScripts::Game {

// Draws tray shapes with the weights of the current score's band.
class BlockBuilder {
public:
    explicit BlockBuilder(const BlockWeights& config);

    // Picks the band: the first threshold above the score, else the largest.
    void SetScore(int score);
    // A template index (the drawn shape number minus 1). Throws "产生器逻辑出错" when the
    // band weighs nothing (or the table is empty).
    int GetNextBlockIndex() const;

private:
    std::map<int, RandomBuilder<int>> _config;
    // The band's threshold rather than a pointer, so copies draw from their own bands.
    std::optional<int> _current;
};

} // namespace UIScripts::Game
