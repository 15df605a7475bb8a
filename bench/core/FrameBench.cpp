/*
 * Measures what one engine frame costs under two loads: many components with an Update, and many
 * coroutines that are all waiting. Each benchmark starts the engine, fills the world, runs one
 * frame unmeasured and lets Step time the rest. A ManualClock supplies the time, so a frame
 * advances by 1/60 s however fast the machine is. The engine is shared global state, so Shutdown
 * must close each benchmark before the next one initialises it.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace engine;

class Spinner : public MonoBehaviour {
    ENGINE_TYPE(Spinner, MonoBehaviour)

public:
    int ticks = 0;

protected:
    // Does next to nothing, so the measured time is mostly the engine's own work of calling it.
    void Update() override { ++ticks; }
};

class Sleeper : public MonoBehaviour {
    ENGINE_TYPE(Sleeper, MonoBehaviour)

public:
    // At 1/60 s a frame, a routine sleeps through about 60,000 frames before it wakes and waits
    // again, so nearly all measured frames find it suspended.
    IEnumerator Sleep() {
        for (;;)
            co_await WaitForSeconds(1000.0f);
    }
};

void Step(ManualClock& clock, benchmark::State& state) {
    for (auto _ : state) {
        clock.Advance(1.0 / 60.0);
        Engine::Tick();
    }
}

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    Engine::Initialize(clock);
    const auto count = state.range(0);
    // Ten components per object, as a busy screen would have.
    for (int64_t i = 0; i < count / 10; ++i) {
        GameObject* go = GameObject::Create("o");
        for (int c = 0; c < 10; ++c)
            go->AddComponent<Spinner>();
    }
    clock->Advance(1.0 / 60.0);
    Engine::Tick(); // Start runs here, outside the measurement
    Step(*clock, state);
    // The two flags together give elapsed time divided by items: frames of 20 us over 1000
    // components come out as 20 ns each.
    state.counters["ns_per_item"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Shutdown();
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    Engine::Initialize(clock);
    const auto count = state.range(0);
    for (int64_t i = 0; i < count / 10; ++i) {
        auto* sleeper = GameObject::Create("s")->AddComponent<Sleeper>();
        for (int r = 0; r < 10; ++r)
            sleeper->StartCoroutine(sleeper->Sleep());
    }
    clock->Advance(1.0 / 60.0);
    Engine::Tick();
    Step(*clock, state);
    state.counters["ns_per_item"] =
        benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Engine::Shutdown();
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
