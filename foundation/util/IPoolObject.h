#pragma once

namespace ZeltUtility {

// Implemented by a component of a pooled instance that wants to hear when it leaves or
// returns to the pool (only with the pool's _sendPoolMsg on).
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void OnPoolSpawn() = 0;
    virtual void OnPoolDespawn() = 0;
};

} // namespace ZeltUtility
