/*
 * Shows a score in the look of one shape colour. SetScore first picks a font, fill and outline for
 * the colour, then writes them to the text and to the Outline beside it if there is one. Awake
 * blanks the text, so it stays empty until SetScore runs.
 */
#include "game/board/FxWord.h"

#include "engine/device/CultureInfo.h"
#include "engine/ui/Outline.h"

#include <cstdlib>

namespace UIScripts::Game {

void FxWord::Awake() {
    if (engine::Text* score = scoreText.Get()) score->SetText("");
}

void FxWord::SetScore(int value, GridColor color) {
    engine::Text* score = scoreText.Get();
    // A text that is gone or was not set ends the call here, so the score is simply not shown.
    if (!score) return;
    struct Look {
        std::shared_ptr<engine::Font> font;
        engine::Color fill, outline;
    };
    // Empty, Gray and Magma keep this look: no font, the fill the text already has and a
    // transparent outline.
    Look look{nullptr, score->color(), engine::Color::clear};
    switch (color) {
    case GridColor::Blue:
        look = {blueFont, blueColor, blueOutline};
        break;
    case GridColor::Green:
        look = {greenFont, greenColor, greenOutline};
        break;
    case GridColor::Orange:
        look = {orangeFont, orangeColor, orangeOutline};
        break;
    case GridColor::Pink:
        look = {pinkFont, pinkColor, pinkOutline};
        break;
    case GridColor::Purple:
        look = {purpleFont, purpleColor, purpleOutline};
        break;
    case GridColor::Red:
        look = {redFont, redColor, redOutline};
        break;
    default:
        break;
    }
    score->SetFont(look.font);
    score->SetColor(look.fill);
    if (auto* outline = score->GetComponent<engine::Outline>())
        outline->SetEffectColor(look.outline);
    // Widening first keeps the sign removal in range for the smallest int, whose positive value
    // 2147483648 does not fit in an int.
    score->SetText(engine::NumberText::FormatInt(std::llabs(static_cast<long long>(value))));
}

void FxWord::Bind(engine::TypeBuilder<FxWord>& type) {
    type.Field("scoreText", &FxWord::scoreText)
        .Field("blueFont", &FxWord::blueFont)
        .Field("greenFont", &FxWord::greenFont)
        .Field("orangeFont", &FxWord::orangeFont)
        .Field("pinkFont", &FxWord::pinkFont)
        .Field("purpleFont", &FxWord::purpleFont)
        .Field("redFont", &FxWord::redFont)
        .Field("blueColor", &FxWord::blueColor)
        .Field("greenColor", &FxWord::greenColor)
        .Field("orangeColor", &FxWord::orangeColor)
        .Field("pinkColor", &FxWord::pinkColor)
        .Field("purpleColor", &FxWord::purpleColor)
        .Field("redColor", &FxWord::redColor)
        .Field("blueOutline", &FxWord::blueOutline)
        .Field("greenOutline", &FxWord::greenOutline)
        .Field("orangeOutline", &FxWord::orangeOutline)
        .Field("pinkOutline", &FxWord::pinkOutline)
        .Field("purpleOutline", &FxWord::purpleOutline)
        .Field("redOutline", &FxWord::redOutline);
}

} // namespace UIScripts::Game
