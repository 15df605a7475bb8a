#pragma once

#include "engine/core/Component.h"

namespace engine {

// A component that can be switched off without being removed.
class Behaviour : public Component {
    ENGINE_TYPE(Behaviour, Component)

public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and its OnEnable has run.
    bool isActiveAndEnabled() const { return enabledCalled_; }

    static void Bind(TypeBuilder<Behaviour>& type) {
        type.Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled);
    }

protected:
    Behaviour() = default;

private:
    friend class detail::World;
    bool enabled_ = true;
    bool enabledCalled_ = false;
};

} // namespace engine
