// Saving and restoring a full running-game record through the save store. The file lives on a
// memory file system when one is there, so the disk's flush is not what is measured.
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/device/Application.h"
#include "engine/device/Random.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/session/Game.h"
#include "game/session/GameDataController.h"
#include "game/session/SessionTypes.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace UIScripts::Game;

// The process id keeps two runs at the same time out of each other's files. Within one process
// each call gives the same folder, so two fixtures must not be alive together: the first to go
// would delete the other's files.
std::filesystem::path BenchFolder() {
    std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    auto folder = base / ("blocks-bench-session-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// Every cell used and coloured, bombs and hints spread over the board, three shapes: the
// largest record the game writes.
GameData FullRecord() {
    GameData data;
    for (int i = 0; i < 100; ++i) {
        // The remainders spread the values without random numbers, so each run stores the same
        // record. Colours cycle through 1 to 6; the tests on 5, 17 and 13 hold for 20, 6 and 8 of
        // the 100 cells, and cell 0 meets all three.
        data.GridsData.push_back(GridData{static_cast<GridColor>(1 + i % 6), true, i % 5 == 0,
                                          i % 17 == 0 ? 10 : 0, i % 13 == 0});
    }
    // Slots are keyed from 1, not 0. Their last values come out as 15, 16 and 17, and only slot 2
    // has its flag set.
    for (int slot = 1; slot <= 3; ++slot)
        data.BlockAreaData[slot] = BlockData{static_cast<GridColor>(slot), slot == 2, 14 + slot};
    data.PutCountCache = 5;
    data.ReliveCount = 1;
    data.Tool2Count = 1;
    data.Steps = 1234;
    return data;
}

// Both records and the scores are in the file, as in a long-played install.
struct Fixture {
    // Members are set up in the order they are declared: the folder exists before the store gets a
    // path in it, and record is filled before this body saves it twice.
    Fixture() : folder(BenchFolder()), store(folder / SaveStore::FileName) {
        for (const char* key :
             {"classic_score", "classic_best_score", "bomb_score", "bomb_best_score", "StartTimes"})
            store.Save(key, 12345);
        store.Save("FinishTutorial", true);
        store.SaveRecord("bomb_game_data", GameData::TypeTag, record.ToSaveValue());
        store.SaveRecord("classic_game_data", GameData::TypeTag, record.ToSaveValue());
    }
    ~Fixture() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    SaveStore store;
    GameData record = FullRecord();
};

void BM_SaveFullRecord(benchmark::State& state) {
    Fixture fixture;
    // Made from the fixture's store and declared after the fixture, so it is gone before the store
    // is. The setup stays outside the timed loop.
    const GameDataController records(fixture.store);
    for (auto _ : state)
        records.Save(GameMode::Classic, fixture.record);
}
BENCHMARK(BM_SaveFullRecord)->Unit(benchmark::kMicrosecond);

void BM_RecoverFullRecord(benchmark::State& state) {
    Fixture fixture;
    const GameDataController records(fixture.store);
    for (auto _ : state) {
        auto data = records.GetRecoverData(GameMode::Classic, 19);
        // An empty result marks the run as failed, so a record that cannot be read does not pass
        // for a very quick recovery.
        if (!data) state.SkipWithError("no record");
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_RecoverFullRecord)->Unit(benchmark::kMicrosecond);

// The same through the session: the board's 100 cells and the tray read for a save, cleared
// and set again for a restore, over the real templates.
struct Session {
    // Order matters here. The engine starts first, the assets root is set and the session types
    // are registered before the templates are loaded, and the copies must carry Board and
    // BlockArea, which are used below without a null check.
    Session() : folder(BenchFolder()) {
        engine::Engine::Initialize(std::make_shared<engine::ManualClock>());
        engine::Screen::SetResolution(1080, 1920);
        engine::Application::SetAssetsRoot(std::string(BLOCKS_SOURCE_DIR) + "/assets");
        engine::Application::SetPersistentDataPath(folder.string());
        RegisterSessionTypes();
        engine::GameObject* canvas =
            engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto boardPrefab = engine::Resources::Load<engine::GameObject>("UI/Board");
        auto trayPrefab = engine::Resources::Load<engine::GameObject>("UI/BlockArea");
        auto* board = engine::Object::Instantiate(boardPrefab.get(), canvas->transform())
                          ->GetComponent<Board>();
        auto* tray = engine::Object::Instantiate(trayPrefab.get(), canvas->transform())
                         ->GetComponent<BlockArea>();
        engine::GameObject* page = engine::GameObject::CreateWith<engine::RectTransform>("Game");
        // The page stays inactive while Game is added and given its board and tray. Activating it
        // earlier would start the component with both pointers unset.
        page->SetActive(false);
        game = page->AddComponent<Game>();
        game->board = board;
        game->blockArea = tray;
        page->SetActive(true);
        // A fixed seed, so whatever Init draws at random is the same in each run.
        engine::Random::InitState(2024);
        game->SetConfig({{1000, {{1, 1}, {14, 1}, {16, 1}}}});
        game->Init(GameMode::Classic);
        engine::Engine::Tick();
        const GameData full = FullRecord();
        // Filled after Init and the first tick, so that the full record, and not the fresh game's
        // own content, is what gets saved.
        board->Set(full.GridsData);
        tray->Set(full.BlockAreaData);
    }
    // The engine goes down first, while its paths and folder still stand. The two paths are set
    // through static calls and would outlast this object, so they are emptied for the next
    // session.
    ~Session() {
        engine::Engine::Shutdown();
        engine::Application::SetAssetsRoot("");
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(folder);
    }

    // The first member, so it exists before the constructor starts the engine and is destroyed
    // only after the shutdown.
    engine::LogCapture log;
    std::filesystem::path folder;
    // Not owned: the component belongs to its page object, and the pointer must not be used after
    // Shutdown.
    Game* game = nullptr;
};

void BM_SessionSave(benchmark::State& state) {
    Session session;
    for (auto _ : state)
        session.game->Save();
}
BENCHMARK(BM_SessionSave)->Unit(benchmark::kMicrosecond);

void BM_SessionRecover(benchmark::State& state) {
    Session session;
    // Puts a record in the store first, so that each Recover has one to read.
    session.game->Save();
    for (auto _ : state)
        session.game->Recover(GameMode::Classic);
}
BENCHMARK(BM_SessionRecover)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
