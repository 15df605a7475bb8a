#pragma once

#include <concepts>

namespace ZeltUtility {

// Anything that follows a path and reports how far it still has to go.
template <class Agent>
concept PathAgent = requires(const Agent& agent) {
    { agent.remainingDistance() } -> std::convertible_to<float>;
    { agent.stoppingDistance() } -> std::convertible_to<float>;
};

class PathAgentExtension {
public:
    // Arrived once within half a unit beyond the agent's own stopping distance.
    template <PathAgent Agent>
    static bool IsArrive(const Agent& agent) {
        return static_cast<float>(agent.remainingDistance()) <=
               static_cast<float>(agent.stoppingDistance()) + 0.5f;
    }
};

} // namespace ZeltUtility
