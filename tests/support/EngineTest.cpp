/*
 * Brackets each test with engine start and shutdown, keeping the log capture alive around both so
 * that lines logged by either are still caught.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/Engine.h"

namespace engine::test {

void EngineTest::SetUp() {
    log_ = std::make_unique<LogCapture>();
    clock_ = std::make_shared<ManualClock>();
    Engine::Initialize(clock_);
}

void EngineTest::TearDown() {
    Engine::Shutdown();
    log_.reset();
}

void EngineTest::RunFrames(int n, double delta) {
    for (int i = 0; i < n; ++i) {
        clock_->Advance(delta);
        Engine::Tick();
    }
}

} // namespace engine::test
