#pragma once

#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/Random.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/board/BlockArea.h"
#include "game/board/Config.h"
#include "game/session/Game.h"
#include "game/session/SessionTypes.h"
#include "tests/game/board/BoardFixture.h"

#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <utility>

namespace UIScripts::Game::test {

// A game page put together from the board and tray templates, played through the event
// system's pointer, with every random stream seeded and the save file in a temporary folder.
class SessionTest : public GameAssetsTest {
protected:
    void SetUp() override {
        GameAssetsTest::SetUp();
        RegisterSessionTypes();
        engine::Application::SetPersistentDataPath(data_.Path().string());
        engine::Random::InitState(20240611);
        Spawn("UI/AudioManager");
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        MakePage();
    }
    void TearDown() override {
        GameAssetsTest::TearDown();
        engine::Application::SetPersistentDataPath("");
    }

    static BlockWeights ShippedWeights() {
        std::ifstream in(testsupport::SourceDir() / "assets/Config/GameConfig.json");
        std::stringstream text;
        text << in.rdbuf();
        return Config::ParseBlocks(text.str(), 19);
    }
    // Singles and dominoes only: long games that never run out of room.
    static BlockWeights SmallWeights() { return {{1000000, {{1, 1}, {2, 1}}}}; }

    void MakePage(const BlockWeights& weights = ShippedWeights()) {
        boardObject = Spawn("UI/Board");
        board = boardObject->GetComponent<Board>();
        trayObject = Spawn("UI/BlockArea");
        tray = trayObject->GetComponent<BlockArea>();
        top = NewUi("Top");
        mask = NewUi("Mask");
        mask->SetActive(false);
        bombs = NewUi("Bombs");
        guide = NewUi("TutorialPos")->AddComponent<TutorialPos>();
        engine::GameObject* finger = NewUi("Finger");
        finger->transform()->SetParent(guide->transform(), false);
        // The finger points; it must not take the presses meant for the tray.
        finger->AddComponent<engine::Image>()->SetRaycastTarget(false);
        guide->finger = finger;
        guide->gameObject()->SetActive(false);

        engine::GameObject* page = NewUi("Game");
        page->SetActive(false);
        game = page->AddComponent<Game>();
        game->board = board;
        game->blockArea = tray;
        game->topArea = top->GetComponent<engine::RectTransform>();
        game->mask = mask;
        game->bombs = bombs;
        game->TutorialPos = guide;
        page->SetActive(true);
        game->SetConfig(weights);
        Frame();
    }
    void DestroyPage() {
        for (engine::GameObject* go :
             {game->gameObject(), boardObject, trayObject, top, mask, bombs, guide->gameObject()})
            engine::Object::DestroyImmediate(go);
        Frame();
    }

    engine::GameObject* NewUi(const std::string& name) {
        engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
        go->transform()->SetParent(canvas, false);
        return go;
    }

    Grid* At(int row, int col) const { return board->GetGrid(BoardPos{row, col}); }
    void Fill(int row, int col, GridColor color = GridColor::Blue) const {
        At(row, col)->SetColor(color);
        At(row, col)->SetIsUse(true);
    }
    engine::Vector2 Centre(BoardPos p) const {
        const engine::Vector3 v = At(p.Row, p.Col)->transform()->position();
        return {v.x, v.y};
    }
    engine::Vector2 SlotCentre(int slot) const {
        engine::RectTransform* anchor = slot == 1   ? tray->m_Area1.Get()
                                        : slot == 2 ? tray->m_Area2.Get()
                                                    : tray->m_Area3.Get();
        const engine::Vector3 p = anchor->position();
        return {p.x, p.y};
    }

    // Picks the shape of a slot up and holds it with its first cell over `target`.
    void Hold(int slot, BoardPos target) {
        RunFrames(12); // a slide-in or entry animation ends first
        Block* block = tray->GetBlock(slot);
        ASSERT_NE(block, nullptr);
        const engine::Vector2 start = SlotCentre(slot);
        events->ProcessPointer(start, true);
        RunFrames(8); // the pick-up's scale and lift
        held_ = start + (Centre(target) - block->ScreenPoses().front());
        events->ProcessPointer(held_, true);
    }
    // A drag of two pixels, still over the same cells.
    void Nudge() {
        held_ += engine::Vector2(2, 0);
        events->ProcessPointer(held_, true);
    }
    void Release() { events->ProcessPointer(held_, false); }
    void Drop(int slot, BoardPos target) {
        Hold(slot, target);
        Release();
    }

    // Whether placing these cells would complete a row or a column.
    bool CompletesLine(const std::vector<BoardPos>& cells) const {
        for (const BoardPos& p : cells) {
            int rowUsed = 0, colUsed = 0;
            for (int i = 1; i <= 10; ++i) {
                const bool inRow =
                    std::find(cells.begin(), cells.end(), BoardPos{p.Row, i}) != cells.end();
                const bool inCol =
                    std::find(cells.begin(), cells.end(), BoardPos{i, p.Col}) != cells.end();
                rowUsed += (At(p.Row, i)->IsUse() || inRow) ? 1 : 0;
                colUsed += (At(i, p.Col)->IsUse() || inCol) ? 1 : 0;
            }
            if (rowUsed == 10 || colUsed == 10) return true;
        }
        return false;
    }

    // A random move of a shape that is not greyed, none when nothing fits.
    std::optional<std::pair<int, std::vector<BoardPos>>> ChooseMove(bool avoidLines = false) {
        std::vector<std::pair<int, std::vector<BoardPos>>> moves;
        for (int slot = 1; slot <= 3; ++slot) {
            Block* block = tray->GetBlock(slot);
            if (!block || block->Dark()) continue;
            for (auto& cells : game->rules()->FindAllCanPutPos(block->Shape()))
                if (!avoidLines || !CompletesLine(cells)) moves.emplace_back(slot, cells);
        }
        if (moves.empty()) return std::nullopt;
        return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng_)];
    }

    // Read beside the session, so that it also works once the page is gone.
    static std::optional<GameData> Stored(GameMode mode) {
        return GameDataController().GetRecoverData(mode, 19);
    }

    engine::EventSystem* events = nullptr;
    engine::GameObject* boardObject = nullptr;
    engine::GameObject* trayObject = nullptr;
    engine::GameObject* top = nullptr;
    engine::GameObject* mask = nullptr;
    engine::GameObject* bombs = nullptr;
    TutorialPos* guide = nullptr;
    Board* board = nullptr;
    BlockArea* tray = nullptr;
    Game* game = nullptr;

private:
    testsupport::TempDir data_;
    std::mt19937 rng_{7};
    engine::Vector2 held_;
};

} // namespace UIScripts::Game::test
