/*
 * Keeps one cell's state and the objects that show it in step. _color, _isUse and _bombCount are
 * held here, while dark and tip have no field of their own and are read back from whether their
 * objects are active. Clear starts a timed fade and leaves the colour in place until it completes;
 * SetColor goes through EndFade first, so a fade and a new colour do not compete for the same
 * image. BombFX runs apart from this as a coroutine.
 */
#include "game/board/Grid.h"

#include "engine/device/CultureInfo.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/board/ColorController.h"

#include <stdexcept>

namespace UIScripts::Game {

namespace {

constexpr float kClearFadeSeconds = 0.2f;
// The clear effect grows and fades out over this time and is then removed, so cleared cells
// never pile up effect objects.
constexpr float kEffectSeconds = 0.45f;
constexpr float kSheetFrameSeconds = 0.01f;
// One frame is an eighth of the sheet each way, so 8 by 8 frames cover the texture's 0 to 1 range.
constexpr float kSheetStep = 0.125f;

void SetAlpha(engine::Graphic* graphic, float alpha) {
    engine::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}

} // namespace

void Grid::Awake() {
    if (!m_Image) m_Image = GetComponent<engine::Image>();
    if (darkImage) darkImage->SetActive(false);
    SetBomb(0);
}

// Leaves the image at full alpha whether or not a fade was running, since a fade cut short stops
// somewhere between 1 and 0.
void Grid::EndFade() {
    if (_fade.IsActive()) _fade.Kill();
    _fade = {};
    if (engine::Image* img = color.Get()) SetAlpha(img, 1.0f);
}

void Grid::SetColor(GridColor value) {
    EndFade();
    _color = value;
    engine::Image* img = color.Get();
    if (!img) return;
    if (value == GridColor::Empty) {
        img->SetSprite(nullptr);
        img->gameObject()->SetActive(false);
        return;
    }
    // Looked up after the Empty case, so a cell can be emptied before a controller exists.
    ColorController* colors = ColorController::Instance();
    if (!colors)
        throw std::logic_error("Grid: a colour is written before any ColorController exists");
    img->gameObject()->SetActive(true);
    img->SetSprite((*colors)[value]);
}

bool Grid::Dark() const {
    return darkImage && darkImage->activeSelf();
}

void Grid::SetDark(bool value) {
    if (darkImage && darkImage->activeSelf() != value) darkImage->SetActive(value);
}

bool Grid::Tip() const {
    return TipImage && TipImage->activeSelf();
}

// Hints are hidden on all 100 cells after every drop; most are hidden already.
void Grid::SetTip(bool value) {
    if (TipImage && TipImage->activeSelf() != value) TipImage->SetActive(value);
}

void Grid::SetBomb(std::int32_t count) {
    _bombCount = count;
    if (engine::GameObject* b = bomb.Get()) {
        if (count > 0 && !b->activeSelf()) b->SetActive(true);
        if (count <= 0 && b->activeSelf()) b->SetActive(false);
    }
    if (engine::Text* text = bombText_.Get()) text->SetText(engine::NumberText::FormatInt(count));
}

// During a clear fade this still reports the old colour, as _color turns Empty when the fade
// completes.
GridData Grid::Data() const {
    return GridData{_color, _isUse, Dark(), _bombCount, Tip()};
}

void Grid::Set(const GridData& data) {
    SetColor(data.Color);
    SetDark(data.IsDark);
    SetIsUse(data.IsUse);
    SetBomb(data.Bomb);
    SetTip(data.IsTip);
}

engine::GameObject* Grid::GetFXPre(GridColor value) const {
    switch (value) {
    case GridColor::Blue:
        return FXBlue;
    case GridColor::Green:
        return FXGreen;
    case GridColor::Purple:
        return FXPurple;
    case GridColor::Red:
        return FXRed;
    case GridColor::Orange:
        return FXOrange;
    case GridColor::Pink:
        return FXPink;
    default:
        return nullptr;
    }
}

// Changes the colour only; the used flag, bomb, dark and tip stay as they are.
void Grid::Clear() {
    if (_color == GridColor::Empty) return;
    if (engine::GameObject* pre = GetFXPre(_color)) {
        engine::GameObject* fx = Instantiate(pre, transform());
        engine::DoScale(fx->transform(), 1.25f, kEffectSeconds);
        if (auto* fxImage = fx->GetComponent<engine::Image>())
            engine::DoFade(fxImage, 0.0f, kEffectSeconds);
        Destroy(fx, kEffectSeconds);
    }
    engine::Image* img = color.Get();
    // Without an image there is nothing to fade, so the colour goes at once.
    if (!img) {
        SetColor(GridColor::Empty);
        return;
    }
    // Ends an earlier fade so the new one starts from alpha 1 and _fade tracks a single tween.
    EndFade();
    // The handle lets the callback notice that the cell was destroyed during the fade.
    const engine::Handle<Grid> self(this);
    _fade = engine::DoFade(img, 0.0f, kClearFadeSeconds).OnComplete([self] {
        if (Grid* grid = self.Get()) {
            // Dropped first, so that EndFade inside SetColor does not kill the tween whose
            // callback is running.
            grid->_fade = {};
            grid->SetColor(GridColor::Empty);
        }
    });
}

void Grid::BombFX() {
    engine::RawImage* raw = bombFxRaw_.Get();
    if (!raw) return;
    raw->gameObject()->SetActive(true);
    StartCoroutine(BombFxRoutine());
}

engine::IEnumerator Grid::BombFxRoutine() {
    // Sheet row 7 is the top row of the picture, where the animation starts.
    for (int i = 7; i >= 0; --i) {
        for (int j = 0; j < 8; ++j) {
            // The explosion image may be removed while the sheet plays; the routine then ends.
            engine::RawImage* raw = bombFxRaw_.Get();
            if (!raw) co_return;
            // The first frame is Rect(0, 0.875, 0.125, 0.125); the 64 frames together last at
            // least 0.64 s.
            raw->SetUvRect(engine::Rect(j * kSheetStep, i * kSheetStep, kSheetStep, kSheetStep));
            co_await engine::WaitForSeconds(kSheetFrameSeconds);
        }
    }
    if (engine::RawImage* raw = bombFxRaw_.Get()) raw->gameObject()->SetActive(false);
}

void Grid::Bind(engine::TypeBuilder<Grid>& type) {
    type.Field("m_Image", &Grid::m_Image)
        .Field("darkImage", &Grid::darkImage)
        .Field("color", &Grid::color)
        .Field("TipImage", &Grid::TipImage)
        .Field("bomb", &Grid::bomb)
        .Field("bombText", &Grid::bombText_)
        .Field("bombFxRaw", &Grid::bombFxRaw_)
        .Field("FXBlue", &Grid::FXBlue)
        .Field("FXGreen", &Grid::FXGreen)
        .Field("FXPurple", &Grid::FXPurple)
        .Field("FXRed", &Grid::FXRed)
        .Field("FXOrange", &Grid::FXOrange)
        .Field("FXPink", &Grid::FXPink)
        .Method("Clear", &Grid::Clear)
        .Method("BombFX", &Grid::BombFX);
}

} // namespace UIScripts::Game
