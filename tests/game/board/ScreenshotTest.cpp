/*
 * Builds one scene with the board, the tray and a floating score, renders it, saves it as a
 * picture and then samples single pixels of the frame. The scene has to be complete before the
 * last Frame call, since both the picture and the samples come from what was rendered. The samples
 * compare places with each other instead of with fixed colours, apart from the search for white
 * digits.
 */
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "game/board/BlockArea.h"
#include "game/board/FxWord.h"
#include "tests/game/board/BoardFixture.h"

#include <iostream>

namespace UIScripts::Game::test {
namespace {

class BoardScreenshotTest : public BoardTest {
protected:
    void SetUp() override {
        // The render system goes in before the base creates the board and comes out before the
        // base tears it down, so it is present for the whole life of the scene.
        engine::RenderSystem::Install();
        BoardTest::SetUp();
        auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->SetIsMainCamera(true);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color(0.09f, 0.11f, 0.27f));
    }
    void TearDown() override {
        engine::RenderSystem::Uninstall();
        BoardTest::TearDown();
    }
};

TEST_F(BoardScreenshotTest, BoardWithEveryColourABombAHintAndAGreyedShape) {
    static_cast<engine::RectTransform*>(board->transform())->SetAnchoredPosition({0, 300});
    auto* tray = Spawn("UI/BlockArea")->GetComponent<BlockArea>();
    static_cast<engine::RectTransform*>(tray->transform())->SetAnchoredPosition({0, -560});
    Frame();
    tray->Init(14, 13, 18);
    tray->Block1()->SetColor(GridColor::Blue);
    tray->Block2()->SetColor(GridColor::Orange);
    // This colour matters later: the greyed shape is compared with the cell at (10, 6), which is
    // red as well.
    tray->Block3()->SetColor(GridColor::Red);
    tray->Block3()->SetDark(true);

    // Row 10 holds the eight colours; a diagonal of shape colours above it.
    for (int c = 1; c <= 8; ++c)
        Fill({{10, c}}, static_cast<GridColor>(c));
    // The formula cycles through the values 1 to 6 only: k = 1 gives 2, k = 5 gives 6 and k = 6
    // gives 1.
    for (int k = 1; k <= 9; ++k)
        Fill({{k, k}}, static_cast<GridColor>(1 + k % 6));
    At(4, 4)->SetBomb(9);
    rules->SetTips({{2, 5}, {2, 6}, {2, 7}});
    At(6, 8)->SetDark(true);
    Fill({{6, 8}}, GridColor::Purple);
    auto* word = Spawn("UI/FxWord")->GetComponent<FxWord>();
    static_cast<engine::RectTransform*>(word->transform())->SetAnchoredPosition({250, 650});
    word->SetScore(120, GridColor::Green);

    Frame();
    const std::string path = std::string(BOARD_ARTIFACT_DIR) + "/board.png";
    // The picture is written before any pixel is checked, so it is there to look at when one of
    // the checks fails.
    ASSERT_TRUE(engine::ScreenCapture::CaptureScreenshot(path));
    std::cout << "screenshot: " << path << "\n";

    engine::RenderTexture frame;
    ASSERT_TRUE(engine::RenderSystem::renderer()->ReadFrame(frame));
    auto pixel = [&](engine::Vector2 p) {
        // Positions count upwards and frame rows run the other way, so y = 0 reads row 1919 and y
        // = 1919 reads row 0. This ties the test to a frame 1920 pixels high.
        return frame.GetPixel(static_cast<int>(p.x), 1919 - static_cast<int>(p.y));
    };
    // A greyed shape is darker than the same sprite at full tint.
    const engine::Vector3 grey = tray->Block3()->transform()->GetChild(4)->position();
    const engine::Color32 greyed = pixel({grey.x, grey.y});
    const engine::Color32 red = pixel(Centre(10, 6));
    // Makes sure the reference sample really is red; otherwise the ratio on the next line would
    // mean nothing. With a red of 200 the greyed sample must stay below 140.
    EXPECT_GT(red.r, red.g + 60) << "a red cell";
    EXPECT_LT(greyed.r, red.r * 0.7) << "the greyed shape is darker";
    const engine::Color32 hint = pixel(Centre(2, 5) + engine::Vector2(43, 0));
    // (3, 5) is free and has no tip, so the same offset from its centre gives the plain look to
    // compare with.
    const engine::Color32 slot = pixel(Centre(3, 5) + engine::Vector2(43, 0));
    EXPECT_GT(hint.r + hint.g + hint.b, slot.r + slot.g + slot.b + 150) << "the hint's light edge";
    // The count's white digit sits on the bomb's dark body.
    int white = 0;
    const engine::Vector2 body = Centre(4, 4) + engine::Vector2(-2, -7);
    for (int dy = -14; dy <= 14; ++dy)
        for (int dx = -14; dx <= 14; ++dx) {
            // Samples a 29 x 29 square, 841 pixels, and counts those where all three channels are
            // bright, which a coloured sprite alone would not give.
            const engine::Color32 p = pixel(body + engine::Vector2(dx, dy));
            if (p.r > 220 && p.g > 220 && p.b > 220) ++white;
        }
    EXPECT_GT(white, 20) << "the bomb shows its count";
}

} // namespace
} // namespace UIScripts::Game::test
