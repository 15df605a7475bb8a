#pragma once

#include "engine/device/Random.h"

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace UIScripts::Game {

// A weighted draw over items, from the shared random stream.
template <class T>
class RandomBuilder {
public:
    RandomBuilder() = default;
    // Weights in the order given; zero weights can never be drawn, negative ones throw
    // std::invalid_argument.
    explicit RandomBuilder(const std::vector<std::pair<T, int>>& weights) {
        int total = 0;
        for (const auto& [item, weight] : weights) {
            if (weight < 0) throw std::invalid_argument("RandomBuilder: a weight is negative");
            if (weight == 0) continue;
            total += weight;
            _axis.emplace(total, item);
        }
        _maxPoint = total;
    }
    explicit RandomBuilder(const std::map<T, int>& weights)
        : RandomBuilder(std::vector<std::pair<T, int>>(weights.begin(), weights.end())) {}

    // With nothing to draw this throws before the random stream is touched, so a failed draw
    // leaves the sequence as it was.
    T GetNext() const {
        if (_maxPoint <= 0) throw std::runtime_error("产生器逻辑出错");
        const int r = engine::Random::Range(0, _maxPoint);
        int previous = 0;
        for (const auto& [total, item] : _axis) {
            if (previous <= r && r < total) return item;
            previous = total;
        }
        throw std::runtime_error("产生器逻辑出错");
    }

    int maxPoint() const { return _maxPoint; }

private:
    std::map<int, T> _axis; // cumulative weight -> item
    int _maxPoint = 0;
};

} // namespace UIScripts::Game
