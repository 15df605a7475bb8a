#pragma once

#include "engine/core/Clock.h"
#include "engine/core/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>

namespace engine::test {

// A fresh engine world per test: manual clock at zero, no objects, one empty scene, and every
// log line captured instead of printed. The world is shut down after the test, so objects and
// routines never leak from one test into the next.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps n frames; the clock advances by `delta` before each, so real, unscaled and game time
    // (at time scale 1) move together.
    void RunFrames(int n, double delta = 1.0 / 60.0);
    void Frame(double delta = 1.0 / 60.0) { RunFrames(1, delta); }

    ManualClock& clock() { return *clock_; }
    LogCapture& log() { return *log_; }

private:
    std::shared_ptr<ManualClock> clock_;
    std::unique_ptr<LogCapture> log_;
};

} // namespace engine::test
