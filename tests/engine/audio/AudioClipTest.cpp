/*
 * Builds silent WAV data in memory, reads a small OGG file, and decodes both into clips whose
 * length and name are checked. The same sounds then go through a temporary assets root to show
 * that Resources finds them by path without extension. Junk input must give a null clip, with an
 * error naming the clip. The last test plays a decoded clip on a real mixer and follows the voice
 * ids through pause, stop and channel reuse.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/device/Application.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSupport.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// A mono 16-bit PCM WAV file of `frames` silent frames.
std::vector<std::uint8_t> Wav(int frequency, int frames) {
    // Two bytes per mono 16-bit frame: Wav(8000, 2000) has 4000 data bytes, 4044 in all, and lasts
    // 2000 / 8000 = 0.25 s. The buffer starts as zeros, so the samples after the header are
    // already silent.
    const auto data = static_cast<std::uint32_t>(frames * 2);
    std::vector<std::uint8_t> out(44 + data, 0);
    std::size_t at = 0;
    // Writes the low byte first, as WAV requires, and moves the shared position on. The header
    // calls below must therefore keep their order.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out[at++] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    auto tag = [&](std::string_view t) {
        for (char c : t)
            out[at++] = static_cast<std::uint8_t>(c);
    };
    tag("RIFF");
    // The RIFF size leaves out the 8 bytes of the tag and of this field: 44 - 8 = 36 plus the
    // data.
    put(36 + data, 4);
    tag("WAVEfmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(static_cast<std::uint32_t>(frequency), 4);
    // Bytes per second, then bytes per frame, then bits per sample; the three must agree with each
    // other.
    put(static_cast<std::uint32_t>(frequency * 2), 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(data, 4);
    return out;
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that can not be opened gives an empty vector, not an exception.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AudioClipTest : public test::EngineTest {};

TEST_F(AudioClipTest, DecodesWavAndOggWithTheirLength) {
    auto wav = AudioClip::Decode(Wav(22050, 11025), "half");
    ASSERT_NE(wav, nullptr);
    EXPECT_EQ(wav->name(), "half");
    EXPECT_NEAR(wav->length(), 0.5f, 0.001f);
    EXPECT_EQ(wav->frequency(), 44100) << "decoded into the mixer's format";

    auto ogg =
        AudioClip::Decode(ReadFile(testsupport::SourceDir() / "tests/data/audio/beep.ogg"), "beep");
    ASSERT_NE(ogg, nullptr);
    EXPECT_NEAR(ogg->length(), 0.5f, 0.01f);
}

TEST_F(AudioClipTest, BadBytesGiveNoClipAndAnError) {
    // Starts with the right tag but ends after 7 bytes, well short of a header.
    const std::vector<std::uint8_t> junk = {'R', 'I', 'F', 'F', 1, 2, 3};
    EXPECT_EQ(AudioClip::Decode(junk, "junk"), nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "AudioClip 'junk'"));
    EXPECT_EQ(AudioClip::Decode({}, "empty"), nullptr);
    EXPECT_THROW(AudioClip::Create("x", 0, 1, 1000), std::invalid_argument);
}

TEST_F(AudioClipTest, TheCatalogueLoadsSoundFilesAsClips) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Audio");
    const auto wav = Wav(8000, 2000);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the catalogue reads the file.
    std::ofstream(dir.Path() / "Audio/btndown.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    std::filesystem::copy_file(testsupport::SourceDir() / "tests/data/audio/beep.ogg",
                               dir.Path() / "Audio/beep.ogg");
    Application::SetAssetsRoot(dir.Path().string());
    AudioSystem::backend();

    auto click = Resources::Load<AudioClip>("Audio/btndown");
    auto beep = Resources::Load<AudioClip>("Audio/beep");
    // Moved away from the temporary directory before the ASSERTs, because a failing ASSERT returns
    // at once and would skip a later call.
    Application::SetAssetsRoot("");
    ASSERT_NE(click, nullptr);
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(click->name(), "btndown");
    EXPECT_NEAR(click->length(), 0.25f, 0.001f);
    EXPECT_EQ(beep->name(), "beep");
}

TEST_F(AudioClipTest, MixerVoicesStopAndDoNotOutliveTheirChannel) {
    // A decoded clip keeps the silent device open, so the mixer runs without a sound card.
    auto clip = AudioClip::Decode(Wav(8000, 8000), "tone");
    ASSERT_NE(clip, nullptr);
    // Declared after the clip, so it is destroyed before the clip lets go of the device.
    MixerAudioBackend mixer;
    const AudioVoice looped = mixer.Play(clip, {1, 1, true, false, "a"});
    const AudioVoice once = mixer.Play(clip, {1, 1, false, true, "b"});
    ASSERT_NE(looped, 0u);
    EXPECT_TRUE(mixer.IsAlive(looped));
    EXPECT_TRUE(mixer.IsAlive(once));
    mixer.SetPaused(looped, true);
    EXPECT_TRUE(mixer.IsAlive(looped)) << "paused voices are alive";
    mixer.Stop(looped);
    EXPECT_FALSE(mixer.IsAlive(looped));
    // Frees the channel so that the next Play can take it. The old id must stay dead even then, so
    // an id has to tell apart two voices on one channel.
    mixer.Stop(once);
    const AudioVoice next = mixer.Play(clip, {1, 1, true, false, "c"});
    EXPECT_TRUE(mixer.IsAlive(next));
    EXPECT_FALSE(mixer.IsAlive(once)) << "a reused channel belongs to the new voice only";
    // A clip made by Create, not decoded from a file, gets no voice here; 0 is the id that means
    // none.
    EXPECT_EQ(mixer.Play(AudioClip::Create("silent", 10, 1, 1000), {}), 0u);
}

} // namespace
} // namespace engine
