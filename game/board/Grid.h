#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Rect.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/board/GridColor.h"
#include "game/board/GridData.h"

#include <cstdint>

namespace UIScripts::Game {

// One board cell. The rules and saved games see only its properties (Color, IsUse, Dark, Tip,
// Bomb); colour and use are independent, so a cell can be used without showing a colour and
// a cell being emptied by an animated clear is already free while its colour fades.
class Grid : public engine::MonoBehaviour {
    ENGINE_TYPE(Grid, engine::MonoBehaviour)

public:
    GridColor Color() const { return _color; }
    // A new colour also ends a running clear fade of this cell, so the colour written here
    // is the one that stays.
    void SetColor(GridColor color);

    bool IsUse() const { return _isUse; }
    void SetIsUse(bool value) { _isUse = value; }

    bool Dark() const;
    void SetDark(bool value);

    bool Tip() const;
    void SetTip(bool value);

    std::int32_t Bomb() const { return _bombCount; }
    // Above 0 shows the bomb with its count; 0 or less hides it. The count text follows in
    // both cases.
    void SetBomb(std::int32_t count);

    GridData Data() const;
    // Colour, dark, used, bomb, tip, in this order.
    void Set(const GridData& data);

    // Empties a coloured cell with its colour's effect and a 0.2 s fade (game time).
    void Clear();
    // Plays the explosion sheet over the cell, one frame every 0.01 s of game time.
    void BombFX();
    // The clear effect of a shape colour; none for other colours.
    engine::GameObject* GetFXPre(GridColor color) const;

    engine::Image* image() const { return m_Image.Get(); }
    engine::Image* colorImage() const { return color.Get(); }
    engine::Text* bombText() const { return bombText_.Get(); }
    engine::RawImage* bombFxRaw() const { return bombFxRaw_.Get(); }

    static void Bind(engine::TypeBuilder<Grid>& type);

protected:
    void Awake() override;

private:
    engine::IEnumerator BombFxRoutine();
    void EndFade();

    engine::Handle<engine::Image> m_Image;
    engine::Handle<engine::GameObject> darkImage;
    engine::Handle<engine::Image> color;
    engine::Handle<engine::GameObject> TipImage;
    engine::Handle<engine::GameObject> bomb;
    engine::Handle<engine::Text> bombText_;
    engine::Handle<engine::RawImage> bombFxRaw_;
    engine::GameObject* FXBlue = nullptr;
    engine::GameObject* FXGreen = nullptr;
    engine::GameObject* FXPurple = nullptr;
    engine::GameObject* FXRed = nullptr;
    engine::GameObject* FXOrange = nullptr;
    engine::GameObject* FXPink = nullptr;

    GridColor _color = GridColor::Empty;
    bool _isUse = false;
    std::int32_t _bombCount = 0;
    engine::Tweener _fade;
};

} // namespace UIScripts::Game
