#pragma once

#include "engine/assets/Sprite.h"
#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"
#include "game/board/GridColor.h"

#include <memory>

namespace UIScripts::Game {

// The colour sprites of cells and tray shapes. Unlike the managers' singletons, the first
// controller keeps the record: a later one removes itself as soon as it is created.
class ColorController : public engine::MonoBehaviour {
    ENGINE_TYPE(ColorController, engine::MonoBehaviour)

public:
    static ColorController* Instance() { return instance().Get(); }

    // Colours 1 to 8; anything else throws std::out_of_range.
    const std::shared_ptr<engine::Sprite>& operator[](GridColor color) const;

    std::shared_ptr<engine::Sprite> Blue;
    std::shared_ptr<engine::Sprite> Green;
    std::shared_ptr<engine::Sprite> Orange;
    std::shared_ptr<engine::Sprite> Pink;
    std::shared_ptr<engine::Sprite> Purple;
    std::shared_ptr<engine::Sprite> Red;
    std::shared_ptr<engine::Sprite> Gray;
    std::shared_ptr<engine::Sprite> Magma;

    static void Bind(engine::TypeBuilder<ColorController>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Handle<ColorController>& instance();
};

} // namespace UIScripts::Game
