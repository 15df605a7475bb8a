/*
 * Drives one AudioSource on a GameObject and compares the events that the recording audio backend
 * collects with the expected ones. Time moves only through Frame and RunFrames, in steps of 0.25
 * s, so a clip of one second ends after exactly four frames. The tests cover volume and mute, both
 * kinds of pause, start on enable, and stop on disable. The last one checks that a new world
 * resets the record and the listener's volume.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

// The part of an AudioEvent that the tests compare as a whole; source and time are left out and
// checked on their own.
struct Heard {
    AudioEventType type;
    std::string clip;
    float volume;
    bool loop;
    // Compares the volumes exactly, which works because 0.5 and 0.25 have exact binary forms.
    friend bool operator==(const Heard&, const Heard&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Heard& h) {
        return os << static_cast<int>(h.type) << " " << h.clip << " " << h.volume << " " << h.loop;
    }
};

class AudioSourceTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, as the lines after it use the recording and create
        // objects. If the ASSERT fails, the test body does not run.
        EngineTest::SetUp();
        ASSERT_NE(AudioSystem::recording(), nullptr);
        go_ = GameObject::Create("Speaker");
        source_ = go_->AddComponent<AudioSource>();
    }

    // One second at 1 kHz, so that frames of 0.25 s step through it.
    static std::shared_ptr<AudioClip> Clip(const char* name, float seconds = 1.0f) {
        // The sample count is seconds times the rate of 1000, so 1.0f gives 1000 samples.
        return AudioClip::Create(name, static_cast<int>(seconds * 1000), 1, 1000);
    }

    std::vector<Heard> Record() const {
        std::vector<Heard> out;
        for (const AudioEvent& e : AudioSystem::recording()->events())
            out.push_back({e.type, e.clip, e.volume, e.loop});
        return out;
    }

    GameObject* go_ = nullptr;
    AudioSource* source_ = nullptr;
};

TEST_F(AudioSourceTest, PlayStopOneShotLoopAndMuteAreRecorded) {
    source_->SetClip(Clip("music"));
    source_->SetLoop(true);
    source_->SetVolume(0.5f);
    source_->Play();
    // A one-shot's volume is its scale times the source's: 0.5 * 0.5 = 0.25.
    source_->PlayOneShot(Clip("click"), 0.5f);
    source_->SetMute(true);
    source_->SetMute(false);
    source_->Stop();

    using T = AudioEventType;
    // Mute, unmute and Stop reach the running one-shot as well, after the main clip. Mute is
    // recorded as volume 0, and unmute brings back each voice's own level. The list begins with
    // the explicit Play, so adding a source without a clip records nothing.
    const std::vector<Heard> expected = {
        {T::Play, "music", 0.5f, true},   {T::PlayOneShot, "click", 0.25f, false},
        {T::Volume, "music", 0.0f, true}, {T::Volume, "click", 0.0f, false},
        {T::Volume, "music", 0.5f, true}, {T::Volume, "click", 0.25f, false},
        {T::Stop, "music", 0.5f, true},   {T::Stop, "click", 0.25f, false},
    };
    EXPECT_EQ(Record(), expected);
    EXPECT_EQ(AudioSystem::recording()->events()[0].source, "Speaker");
}

TEST_F(AudioSourceTest, TheEventsCarryTheFrameTime) {
    source_->SetClip(Clip("music"));
    RunFrames(6, 0.25);
    source_->Play();
    EXPECT_DOUBLE_EQ(AudioSystem::recording()->events().back().time, 1.5);
}

TEST_F(AudioSourceTest, AClipPlaysForItsLengthUnlessItLoops) {
    source_->SetClip(Clip("sfx"));
    source_->Play();
    // 0.75 s of the 1 s clip has passed; the next frame reaches the end.
    RunFrames(3, 0.25);
    EXPECT_TRUE(source_->isPlaying());
    Frame(0.25);
    EXPECT_FALSE(source_->isPlaying());
    source_->Stop();
    EXPECT_EQ(Record().back().type, AudioEventType::Play) << "a finished clip is not stopped";

    source_->SetLoop(true);
    source_->Play();
    RunFrames(10, 0.25);
    EXPECT_TRUE(source_->isPlaying());
}

// Only unpaused time counts: 0.5 s, then 0.25 s after UnPause, then 0.25 s after the listener's
// pause make up the full second. The two pauses of 2 s each would otherwise have ended the clip
// long before.
TEST_F(AudioSourceTest, PausesDoNotUseUpTheClip) {
    source_->SetClip(Clip("sfx"));
    source_->Play();
    RunFrames(2, 0.25);
    source_->Pause();
    EXPECT_FALSE(source_->isPlaying());
    RunFrames(8, 0.25);
    source_->UnPause();
    Frame(0.25);
    EXPECT_TRUE(source_->isPlaying());

    AudioListener::SetPause(true);
    RunFrames(8, 0.25);
    AudioListener::SetPause(false);
    EXPECT_TRUE(source_->isPlaying()) << "the listener's pause holds every voice";
    Frame(0.25);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEnableAndDisablingStops) {
    source_->SetClip(Clip("music"));
    source_->SetLoop(true);
    // The source was already enabled in SetUp, when it had no clip. Switching the object off and
    // on gives it a new enable, now with clip and loop set.
    go_->SetActive(false);
    go_->SetActive(true);
    EXPECT_TRUE(source_->isPlaying());
    source_->SetEnabled(false);
    EXPECT_FALSE(source_->isPlaying());

    // Both calls on the disabled source must add no event; they only leave the log line checked
    // below.
    source_->Play();
    source_->PlayOneShot(Clip("click"));
    using T = AudioEventType;
    EXPECT_EQ(Record(),
              (std::vector<Heard>{{T::Play, "music", 1, true}, {T::Stop, "music", 1, true}}));
    EXPECT_TRUE(log().contains("Can not play a disabled audio source"));
}

TEST_F(AudioSourceTest, PlayOneShotOfNoClipIsAnError) {
    source_->PlayOneShot(nullptr);
    EXPECT_TRUE(Record().empty());
    EXPECT_TRUE(log().contains("PlayOneShot was called with a null AudioClip"));
}

TEST_F(AudioSourceTest, EachWorldStartsWithAnEmptyRecord) {
    source_->SetClip(Clip("music"));
    source_->Play();
    AudioListener::SetVolume(0.2f);
    // Sets up a new world in mid-test. The source belongs to the old one, so only static state is
    // read from here on.
    Engine::Initialize(std::make_shared<ManualClock>());
    EXPECT_TRUE(AudioSystem::recording()->events().empty());
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

} // namespace
} // namespace engine
