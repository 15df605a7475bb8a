#include "game/board/FxWord.h"

#include "engine/device/CultureInfo.h"

#include <cstdlib>

namespace UIScripts::Game {

void FxWord::SetScore(int value, GridColor color) {
    switch (color) {
    case GridColor::Blue:
        _font = blueFont, _color = blueColor;
        break;
    case GridColor::Green:
        _font = greenFont, _color = greenColor;
        break;
    case GridColor::Orange:
        _font = orangeFont, _color = orangeColor;
        break;
    case GridColor::Pink:
        _font = pinkFont, _color = pinkColor;
        break;
    case GridColor::Purple:
        _font = purpleFont, _color = purpleColor;
        break;
    case GridColor::Red:
        _font = redFont, _color = redColor;
        break;
    default:
        _font = nullptr;
        break;
    }
    _text = engine::NumberText::FormatInt(std::llabs(static_cast<long long>(value)));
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
        .Field("redColor", &FxWord::redColor);
}

} // namespace UIScripts::Game
