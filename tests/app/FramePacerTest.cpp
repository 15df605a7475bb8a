#include "app/FramePacer.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using namespace std::chrono;
using TimePoint = FramePacer::Clock::time_point;

TimePoint At(double milliseconds) {
    return TimePoint(
        duration_cast<FramePacer::Clock::duration>(duration<double, std::milli>(milliseconds)));
}

double Ms(FramePacer::Clock::duration d) {
    return duration<double, std::milli>(d).count();
}

TEST(FramePacer, SleepsOutTheRestOfEachFrameOnAFixedSchedule) {
    FramePacer pacer(50); // 20 ms frames
    EXPECT_EQ(Ms(pacer.Next(At(1000))), 0.0);
    // Frames of different lengths still start 20 ms apart.
    EXPECT_NEAR(Ms(pacer.Next(At(1005))), 15.0, 1e-3);
    EXPECT_NEAR(Ms(pacer.Next(At(1031))), 9.0, 1e-3);
    EXPECT_NEAR(Ms(pacer.Next(At(1059.5))), 0.5, 1e-3);
}

TEST(FramePacer, ALateFrameRestartsTheScheduleInsteadOfRushing) {
    FramePacer pacer(50);
    pacer.Next(At(0));
    EXPECT_EQ(Ms(pacer.Next(At(75))), 0.0); // due at 20
    // The next frame is due a full period after the late one, not at 40 or 60.
    EXPECT_NEAR(Ms(pacer.Next(At(80))), 15.0, 1e-3);
}

TEST(FramePacer, NoTargetMeansNoWaiting) {
    for (int rate : {0, -1}) {
        FramePacer pacer(rate);
        pacer.Next(At(0));
        EXPECT_EQ(Ms(pacer.Next(At(1))), 0.0) << rate;
    }
    FramePacer pacer(0);
    pacer.SetFrameRate(100);
    pacer.Next(At(0));
    EXPECT_NEAR(Ms(pacer.Next(At(2))), 8.0, 1e-3);
}

} // namespace
} // namespace app
