/*
 * Forwards a component's name and transform to its game object, and its destruction and enabling
 * to the world.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/detail/World.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    return gameObject_ ? gameObject_->name() : Object::name();
}

void Component::SetName(std::string name) {
    // The name is stored on the game object, so renaming through one component renames them all.
    if (gameObject_) gameObject_->SetName(std::move(name));
}

void Component::DestroyNow() {
    detail::World::Get().DestroyComponentNow(this);
}

void Behaviour::SetEnabled(bool enabled) {
    detail::World::Get().SetEnabled(this, enabled);
}

} // namespace engine
