// Re-evaluating a full tray: for each of three shapes over a half-filled board, the fit
// search, greying the shapes that fit nowhere, hiding the hints and showing the one hint a
// single possible placement gets. This runs after every drop, so it must stay far below a
// frame.

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/device/Application.h"
#include "engine/device/Random.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/board/BlockArea.h"
#include "game/board/Board.h"
#include "game/board/BoardStrategy.h"
#include "game/board/BoardTypes.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace UIScripts::Game;

struct HalfFullBoard {
    HalfFullBoard() {
        engine::Engine::Initialize(std::make_shared<engine::ManualClock>());
        engine::Screen::SetResolution(1080, 1920);
        engine::Application::SetAssetsRoot(std::string(BLOCKS_SOURCE_DIR) + "/assets");
        RegisterBoardTypes();
        engine::GameObject* canvas =
            engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto boardPrefab = engine::Resources::Load<engine::GameObject>("UI/Board");
        auto trayPrefab = engine::Resources::Load<engine::GameObject>("UI/BlockArea");
        board = engine::Object::Instantiate(boardPrefab.get(), canvas->transform())
                    ->GetComponent<Board>();
        tray = engine::Object::Instantiate(trayPrefab.get(), canvas->transform())
                   ->GetComponent<BlockArea>();
        engine::Engine::Tick();
        rules = std::make_unique<BoardStrategy>(board);
        // 50 cells at seeded random places.
        engine::Random::InitState(2024);
        int filled = 0;
        while (filled < 50) {
            Grid* g = board->GridAt(engine::Random::Range(0, 100));
            if (g->IsUse()) continue;
            g->SetColor(GridColor::Green);
            g->SetIsUse(true);
            ++filled;
        }
        // A line of three, a three-cell corner and the 2 x 2 square.
        tray->Init(3, 9, 13);
    }
    ~HalfFullBoard() {
        engine::Engine::Shutdown();
        engine::Application::SetAssetsRoot("");
    }

    void Reevaluate() {
        int fitting = 0;
        std::vector<BoardPos> only;
        std::size_t onlyCount = 0;
        for (int slot = 1; slot <= BlockArea::kSlots; ++slot) {
            Block* block = tray->GetBlock(slot);
            if (!block) continue;
            const auto placements = rules->FindAllCanPutPos(block->Shape());
            block->SetDark(placements.empty());
            if (!placements.empty()) {
                ++fitting;
                onlyCount = placements.size();
                only = placements.front();
            }
        }
        rules->ClearAllTips();
        if (fitting == 1 && onlyCount == 1) rules->SetTips(only);
    }

    engine::LogCapture log;
    Board* board = nullptr;
    BlockArea* tray = nullptr;
    std::unique_ptr<BoardStrategy> rules;
};

void BM_ReevaluateFullTray(benchmark::State& state) {
    HalfFullBoard fixture;
    for (auto _ : state)
        fixture.Reevaluate();
}
BENCHMARK(BM_ReevaluateFullTray)->Unit(benchmark::kMicrosecond);

void BM_FitSearchLineOfThree(benchmark::State& state) {
    HalfFullBoard fixture;
    const std::vector<BoardPos> shape = {{0, 0}, {0, 1}, {0, 2}};
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.rules->FindAllCanPutPos(shape));
}
BENCHMARK(BM_FitSearchLineOfThree)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
