// Layout and draw-list building for a screen of 200 graphics: once with everything changed
// (every rectangle moved, every mesh dirty) and once with nothing changed.

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderQueue.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace engine;

// Builds 10 panels and 190 cells, each with an Image, which gives the 200 graphics. The pointers
// kept here are not owned and are of no use once the destructor has shut the engine down.
struct Screen200 {
    Screen200() {
        Engine::Initialize(std::make_shared<ManualClock>());
        GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        // 10 panels in a grid, each with a background and 19 cells in its own grid.
        GameObject* board = GameObject::CreateWith<RectTransform>("Board");
        // The cast holds because the object was created with a RectTransform; the same goes for
        // the panels.
        auto* boardRt = static_cast<RectTransform*>(board->transform());
        boardRt->SetParent(root->transform(), false);
        // Anchors at opposite corners with a zero size delta make the board as large as its
        // parent. A later delta is added to that size.
        boardRt->SetAnchorMin({0, 0});
        boardRt->SetAnchorMax({1, 1});
        boardRt->SetSizeDelta({0, 0});
        board->AddComponent<GridLayoutGroup>()->SetCellSize({500, 350});
        for (int p = 0; p < 10; ++p) {
            GameObject* panel = GameObject::CreateWith<RectTransform>("Panel");
            panel->transform()->SetParent(board->transform(), false);
            images.push_back(panel->AddComponent<Image>());
            auto* grid = panel->AddComponent<GridLayoutGroup>();
            // Five cells of 90 with gaps of 5 take 470 of a panel's 500, and a sixth would need
            // 565. Nineteen cells then need four rows, 255 of the 350 high.
            grid->SetCellSize({90, 60});
            grid->SetSpacing({5, 5});
            for (int c = 0; c < 19; ++c) {
                GameObject* cell = GameObject::CreateWith<RectTransform>("Cell");
                cell->transform()->SetParent(panel->transform(), false);
                images.push_back(cell->AddComponent<Image>());
            }
            panels.push_back(static_cast<RectTransform*>(panel->transform()));
        }
        boardRt_ = boardRt;
        // The first collect is done here, so neither benchmark times the initial layout and mesh
        // building.
        UIRenderQueue::Collect(items);
    }
    ~Screen200() { Engine::Shutdown(); }

    LogCapture log;
    std::vector<Image*> images;
    std::vector<RectTransform*> panels;
    RectTransform* boardRt_ = nullptr;
    std::vector<UIDrawItem> items;
};

void BM_EverythingChanged(benchmark::State& state) {
    Screen200 screen;
    float offset = 0;
    for (auto _ : state) {
        // Switches between 0 and 1, so the size differs from the previous pass each time and yet
        // never drifts. A constant would change something only once.
        offset = offset == 0 ? 1.0f : 0.0f;
        // Resizing the board resizes and re-lays out every panel and cell.
        screen.boardRt_->SetSizeDelta({offset, offset});
        // Marks all 200 meshes, whatever the resize alone would have touched.
        for (Image* image : screen.images)
            image->SetVerticesDirty();
        UIRenderQueue::Collect(screen.items);
        benchmark::DoNotOptimize(screen.items.data());
    }
    // Reports how many items the last collect gave, to be compared with the 200 built.
    state.counters["graphics"] = static_cast<double>(screen.items.size());
}
BENCHMARK(BM_EverythingChanged)->Unit(benchmark::kMicrosecond);

void BM_NothingChanged(benchmark::State& state) {
    Screen200 screen;
    for (auto _ : state) {
        // Nothing is touched between calls, so this is the cost of finding that out and listing
        // the items again.
        UIRenderQueue::Collect(screen.items);
        benchmark::DoNotOptimize(screen.items.data());
    }
    state.counters["graphics"] = static_cast<double>(screen.items.size());
}
BENCHMARK(BM_NothingChanged)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
