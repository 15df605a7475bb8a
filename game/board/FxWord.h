#pragma once

#include "engine/assets/Font.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "game/board/GridColor.h"

#include <memory>
#include <string>

namespace UIScripts::Game {

// The floating score of a clearing placement, shown in the font and colour of the shape.
class FxWord : public engine::MonoBehaviour {
    ENGINE_TYPE(FxWord, engine::MonoBehaviour)

public:
    // The decimal value without sign, in the colour's font; other colours get no font.
    void SetScore(int value, GridColor color);

    // What the score text shows: its text, font and colour.
    const std::string& text() const { return _text; }
    const std::shared_ptr<engine::Font>& font() const { return _font; }
    engine::Color textColor() const { return _color; }

    engine::Handle<engine::GameObject> scoreText;
    std::shared_ptr<engine::Font> blueFont, greenFont, orangeFont, pinkFont, purpleFont, redFont;
    engine::Color blueColor = engine::Color::white, greenColor = engine::Color::white,
                  orangeColor = engine::Color::white, pinkColor = engine::Color::white,
                  purpleColor = engine::Color::white, redColor = engine::Color::white;

    static void Bind(engine::TypeBuilder<FxWord>& type);

protected:
    void Awake() override { _text.clear(); }

private:
    std::string _text;
    std::shared_ptr<engine::Font> _font;
    engine::Color _color = engine::Color::white;
};

} // namespace UIScripts::Game
