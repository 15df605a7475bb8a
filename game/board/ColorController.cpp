/*
 * Supplies the sprite for each cell colour through one shared controller. The first instance to
 * awake is recorded and later ones destroy themselves, while the sprites are bound fields looked
 * up by colour number.
 */
#include "game/board/ColorController.h"

#include "engine/device/CultureInfo.h"

#include <stdexcept>
#include <string>

namespace UIScripts::Game {

engine::Handle<ColorController>& ColorController::instance() {
    // Created on first use, so it does not depend on the initialisation order of other statics.
    static engine::Handle<ColorController> record;
    return record;
}

const std::shared_ptr<engine::Sprite>& ColorController::operator[](GridColor color) const {
    // The numbers follow the table below: 1 gives Blue and 8 gives Magma. Entry 0 only keeps the
    // numbering aligned, as the check rejects it.
    const int index = static_cast<int>(color);
    if (index < 1 || index > 8)
        throw std::out_of_range("ColorController: no sprite for colour " +
                                engine::NumberText::FormatInt(index));
    // Read from the fields at each call, so a sprite set after creation is the one used.
    static constexpr std::shared_ptr<engine::Sprite> ColorController::*kByColor[] = {
        nullptr,
        &ColorController::Blue,
        &ColorController::Green,
        &ColorController::Orange,
        &ColorController::Pink,
        &ColorController::Purple,
        &ColorController::Red,
        &ColorController::Gray,
        &ColorController::Magma,
    };
    return this->*kByColor[index];
}

void ColorController::Awake() {
    if (Instance() && Instance() != this) {
        Destroy(this);
        return;
    }
    instance() = this;
}

void ColorController::OnDestroy() {
    // A rejected duplicate is destroyed too and must not wipe the record of the instance in use.
    if (instance().Get() == this) instance() = nullptr;
}

void ColorController::Bind(engine::TypeBuilder<ColorController>& type) {
    type.Field("Blue", &ColorController::Blue)
        .Field("Green", &ColorController::Green)
        .Field("Orange", &ColorController::Orange)
        .Field("Pink", &ColorController::Pink)
        .Field("Purple", &ColorController::Purple)
        .Field("Red", &ColorController::Red)
        .Field("Gray", &ColorController::Gray)
        .Field("Magma", &ColorController::Magma);
}

} // namespace UIScripts::Game
