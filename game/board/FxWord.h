#pragma once

#include "engine/assets/Font.h"
#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "game/board/GridColor.h"

#include <memory>

namespace UIScripts::Game {

// The floating score of a clearing placement, shown in the font and colours of the shape:
// each shape colour has a font, a fill colour and an outline colour, the outline drawn by an
// Outline effect beside the score text when the template gives one.
class FxWord : public engine::MonoBehaviour {
    ENGINE_TYPE(FxWord, engine::MonoBehaviour)

public:
    // The decimal value without sign, in the colour's font and colours; other colours get no
    // font, so nothing shows.
    void SetScore(int value, GridColor color);

    engine::Text* text() const { return scoreText.Get(); }

    engine::Handle<engine::Text> scoreText;
    std::shared_ptr<engine::Font> blueFont, greenFont, orangeFont, pinkFont, purpleFont, redFont;
    engine::Color blueColor = engine::Color::white, greenColor = engine::Color::white,
                  orangeColor = engine::Color::white, pinkColor = engine::Color::white,
                  purpleColor = engine::Color::white, redColor = engine::Color::white;
    engine::Color blueOutline = engine::Color::black, greenOutline = engine::Color::black,
                  orangeOutline = engine::Color::black, pinkOutline = engine::Color::black,
                  purpleOutline = engine::Color::black, redOutline = engine::Color::black;

    static void Bind(engine::TypeBuilder<FxWord>& type);

protected:
    void Awake() override;
};

} // namespace UIScripts::Game
