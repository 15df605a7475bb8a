/*
 * Tests game audio by reading back the events the audio system records, not by listening for
 * sound. The tests spawn the manager from its prefab with Start, drive its music and effects
 * players, and filter the recording with Plays. Volumes live in PlayerPrefs, so a test that needs
 * a stored volume writes it before Start. The last test reaches the manager indirectly, through a
 * button click and an object being activated.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/device/PlayerPrefs.h"
#include "game/screens/AudioManager.h"
#include "game/screens/AutoAudioBtn.h"
#include "game/screens/PlaySfxOnActivate.h"
#include "tests/game/board/BoardFixture.h"

namespace UIScripts::Game::test {
namespace {

class AudioPlayerTest : public GameAssetsTest {
protected:
    // The spawned manager has to be the one Ins returns, because the button and activation
    // components are tested without being handed a manager.
    AudioManager* Start() {
        auto* manager = Spawn("UI/AudioManager")->GetComponent<AudioManager>();
        EXPECT_EQ(AudioManager::Ins(), manager);
        return manager;
    }
    // Keeps the recorded order and drops events that do not start a sound, so a test can compare
    // both the number of starts and their sequence.
    std::vector<engine::AudioEvent> Plays() const {
        std::vector<engine::AudioEvent> plays;
        for (const auto& e : engine::AudioSystem::recording()->events())
            if (e.type == engine::AudioEventType::Play ||
                e.type == engine::AudioEventType::PlayOneShot)
                plays.push_back(e);
        return plays;
    }
};

TEST_F(AudioPlayerTest, EachPlayerKeepsItsVolumeUnderItsOwnKey) {
    engine::PlayerPrefs::SetFloat("MusicVol", 0.0f);
    AudioManager* audio = Start();
    EXPECT_FLOAT_EQ(audio->MusicPlayer->Vol(), 0.0f);
    EXPECT_FLOAT_EQ(audio->MusicPlayer->Source()->volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio->SfxPlayer->Vol(), 1.0f) << "nothing stored: the default";

    audio->SfxPlayer->SetVol(0.25f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SfxVol", -1), 0.25f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MusicVol", -1), 0.0f);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("VoiceVol"));
}

TEST_F(AudioPlayerTest, SilentPlayersPlayNothingAndLoopsSwitchClips) {
    engine::PlayerPrefs::SetFloat("SfxVol", 0.0f);
    AudioManager* audio = Start();
    audio->SfxPlayer->Play(std::string_view("Audio/btndown"));
    // No music volume is stored here, so it is the null clip, not the volume, that has to keep
    // this player quiet.
    audio->MusicPlayer->Play(std::shared_ptr<engine::AudioClip>());
    EXPECT_TRUE(Plays().empty()) << "not even a one-shot at volume 0";

    audio->SfxPlayer->SetVol(1.0f);
    audio->SfxPlayer->Play(std::string_view("Audio/btndown"));
    audio->SfxPlayer->Play(std::string_view("Audio/block_put"));
    audio->PlayRandomMusic();
    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].type, engine::AudioEventType::PlayOneShot);
    EXPECT_EQ(plays[1].type, engine::AudioEventType::PlayOneShot) << "one-shots overlap";
    EXPECT_EQ(plays[2].type, engine::AudioEventType::Play);
    EXPECT_TRUE(plays[2].loop);
    EXPECT_NE(plays[2].clip.find("calm_loop"), std::string::npos) << plays[2].clip;
    EXPECT_TRUE(audio->MusicPlayer->Source()->isPlaying());
}

TEST_F(AudioPlayerTest, RandomMusicFromAnEmptyListDoesNothing) {
    AudioManager* audio = Start();
    audio->MusicList.clear();
    audio->PlayRandomMusic();
    EXPECT_TRUE(Plays().empty());
}

TEST_F(AudioPlayerTest, AVideoSilencesFullVolumeMusicAndBringsItBack) {
    AudioManager* audio = Start();
    audio->VideoPlayStart();
    EXPECT_TRUE(audio->musicIsOn);
    EXPECT_FLOAT_EQ(audio->MusicPlayer->Vol(), 0.0f);
    audio->VideoPlayCancel();
    EXPECT_FLOAT_EQ(audio->MusicPlayer->Vol(), 1.0f);
    // Start records no play of its own, so this one is the music beginning again around the video.
    EXPECT_EQ(Plays().size(), 1u);

    audio->MusicPlayer->SetVol(0.5f);
    audio->VideoPlayStart();
    EXPECT_FALSE(audio->musicIsOn);
    EXPECT_FLOAT_EQ(audio->MusicPlayer->Vol(), 0.5f) << "quieter music is left alone";
}

TEST_F(AudioPlayerTest, ClicksAndActivationsPlayTheirEffects) {
    Start();
    auto* button = engine::GameObject::Create("Button")->AddComponent<AutoAudioBtn>();
    engine::PointerEventData click;
    button->OnPointerClick(click);
    auto* shown = engine::GameObject::Create("Shown");
    // The object stays inactive while the component is added and its clip set, so the activation
    // under test finds the clip in place.
    shown->SetActive(false);
    shown->AddComponent<PlaySfxOnActivate>()->clip = "Audio/relive";
    shown->SetActive(true);
    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_NE(plays[0].clip.find("btndown"), std::string::npos);
    EXPECT_NE(plays[1].clip.find("relive"), std::string::npos);
}

} // namespace
} // namespace UIScripts::Game::test
