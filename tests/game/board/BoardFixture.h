/*
 * Provides the fixtures for the board tests. GameAssetsTest starts the engine world, points the
 * global services at the repository's assets and a temporary preferences folder, and makes a
 * canvas to spawn templates on. BoardTest adds a spawned board with its rules and helpers that
 * address cells by row and column, both counted from 1. The services are global, so TearDown puts
 * them back after each test.
 */
#pragma once

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/device/Application.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/board/Board.h"
#include "game/board/BoardStrategy.h"
#include "game/board/BoardTypes.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace UIScripts::Game::test {

// Something to run routines on, as the game's controllers do.
class RoutineHost : public engine::MonoBehaviour {
    ENGINE_TYPE(RoutineHost, engine::MonoBehaviour)
};

// An engine world over the repository's assets with a 1080 x 1920 screen-space canvas at
// scale 1, so screen pixels and canvas units coincide, and sounds going to the recorder.
class GameAssetsTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        // The base comes first, since the lines below configure the engine world it sets up.
        EngineTest::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        engine::Application::SetAssetsRoot((testsupport::SourceDir() / "assets").string());
        engine::AudioSystem::UseBackend(std::make_unique<engine::RecordingAudioBackend>());
        engine::PlayerPrefs::ResetForTests(prefs_.Path());
        RegisterBoardTypes();
        canvas = engine::test::MakeCanvas("Canvas")->transform();
    }
    // The world is taken down while the assets root, preferences and screen are still in place.
    // Only then are those globals reset.
    void TearDown() override {
        EngineTest::TearDown();
        engine::PlayerPrefs::ResetForTests();
        engine::Application::SetAssetsRoot("");
        engine::Screen::ResetForTests();
    }

    engine::GameObject* Spawn(const std::string& path) {
        auto prefab = engine::Resources::Load<engine::GameObject>(path);
        if (!prefab) {
            // The collected log goes into the failure text, so the reason for a failed load is
            // shown along with the path.
            std::string logged;
            for (const auto& entry : log().entries())
                logged += entry.message + "\n";
            ADD_FAILURE() << "no template " << path << "\n" << logged;
            // ADD_FAILURE does not end the test, so the function still has to return something.
            return nullptr;
        }
        return engine::Object::Instantiate(prefab.get(), canvas);
    }

    engine::Transform* canvas = nullptr;

private:
    // A member, so the folder outlives TearDown and is still there when the preferences are reset.
    testsupport::TempDir prefs_;
};

// The board template on the canvas, laid out, with its rules.
class BoardTest : public GameAssetsTest {
protected:
    void SetUp() override {
        GameAssetsTest::SetUp();
        board = Spawn("UI/Board")->GetComponent<Board>();
        ASSERT_NE(board, nullptr);
        // Lets the layout run once. The cells' screen positions used by Centre depend on it.
        Frame();
        rules = std::make_unique<BoardStrategy>(board);
    }

    // Positions run from (1, 1) to (10, 10). Others raise a PosException.
    Grid* At(int row, int col) const { return board->GetGrid(BoardPos{row, col}); }
    // Occupies cells with a colour, as a placement would.
    void Fill(const std::vector<BoardPos>& cells, GridColor color = GridColor::Blue) {
        for (const BoardPos& p : cells) {
            // Colour and use are independent properties, so both are needed for an occupied cell.
            At(p.Row, p.Col)->SetColor(color);
            At(p.Row, p.Col)->SetIsUse(true);
        }
    }
    static std::vector<BoardPos> Row(int row) {
        std::vector<BoardPos> cells;
        for (int col = 1; col <= 10; ++col)
            cells.push_back({row, col});
        return cells;
    }
    static std::vector<BoardPos> Col(int col) {
        std::vector<BoardPos> cells;
        for (int row = 1; row <= 10; ++row)
            cells.push_back({row, col});
        return cells;
    }
    // The screen point of a cell's centre.
    engine::Vector2 Centre(int row, int col) const {
        // World coordinates serve directly as screen pixels because the canvas has scale 1.
        const engine::Vector3 p = At(row, col)->transform()->position();
        return {p.x, p.y};
    }

    // Belongs to the engine world, not to the fixture.
    Board* board = nullptr;
    std::unique_ptr<BoardStrategy> rules;
};

} // namespace UIScripts::Game::test

namespace UIScripts::Game {
// GoogleTest finds this by argument-dependent lookup, so it has to live in the namespace of
// BoardPos. It is inline because several sources may include this header.
inline void PrintTo(const BoardPos& p, std::ostream* os) {
    *os << "(" << p.Row << ", " << p.Col << ")";
}
} // namespace UIScripts::Game
