/*
 * Holds one weighted drawer per score threshold and starts in the band for score 0.
 */
#include "game/board/BlockBuilder.h"

#include <stdexcept>

namespace UIScripts::Game {

BlockBuilder::BlockBuilder(const BlockWeights& config) {
    for (const auto& [threshold, weights] : config)
        _config.emplace(threshold, RandomBuilder<int>(weights));
    SetScore(0);
}

void BlockBuilder::SetScore(int score) {
    _current.reset();
    // The map runs in ascending order. With thresholds 100 and 500, score 99 picks 100, while 100
    // and 900 both pick 500.
    for (const auto& entry : _config) {
        if (entry.first > score) {
            _current = entry.first;
            return;
        }
    }
    if (!_config.empty()) _current = _config.rbegin()->first;
}

int BlockBuilder::GetNextBlockIndex() const {
    if (!_current) throw std::runtime_error("产生器逻辑出错");
    return _config.at(*_current).GetNext() - 1;
}

} // namespace UIScripts::Game
