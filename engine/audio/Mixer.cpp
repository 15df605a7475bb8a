// The only place in the engine's audio that knows SDL: the mixer device, decoding and the
// mixer backend.
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/detail/AudioClipAccess.h"
#include "engine/core/Debug.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// One 16-bit sample for each channel: 2 * 2 = 4 bytes.
constexpr int kBytesPerFrame = kChannels * 2;
constexpr int kMixChannels = 32;
// Upper limit for the growth in Play (32, 64, 128, 256) and the size of the generations table, so
// a channel number always indexes into it.
constexpr int kMaxMixChannels = 256;

// The opened mixer. Clips decoded on it and the mixer backend hold it; the last one to let go
// closes it, so a chunk is never freed after the mixer is closed.
class MixerDevice {
public:
    // The driver hint is set only when SDL audio is not up yet and is reset right after the init,
    // so a later device is not forced onto the dummy driver.
    explicit MixerDevice(bool silent) : silent_(silent) {
        const bool audioUp = SDL_WasInit(SDL_INIT_AUDIO) != 0;
        // Headless decoding needs an open mixer but no sound card: SDL's dummy driver.
        if (silent && !audioUp)
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const int init = SDL_InitSubSystem(SDL_INIT_AUDIO);
        if (silent && !audioUp) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (init != 0) throw std::runtime_error(std::string("SDL audio: ") + SDL_GetError());
        Mix_Init(MIX_INIT_OGG);
        // No format changes allowed: SDL converts, so every chunk has the format above.
        if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kChannels, 1024, nullptr, 0) != 0) {
            // Copied before the cleanup calls, which may overwrite SDL's error text.
            const std::string reason = Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw std::runtime_error("SDL_mixer: " + reason);
        }
        Mix_AllocateChannels(kMixChannels);
    }
    ~MixerDevice() {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    bool silent() const { return silent_; }

private:
    bool silent_;
};

// Weak, so that this entry alone does not keep the device open; once the last holder lets go,
// lock() gives null and the next request opens a new one.
std::weak_ptr<MixerDevice>& OpenDevice() {
    static std::weak_ptr<MixerDevice> device;
    return device;
}

// The open device, whichever kind it is, or a new one of the kind asked for.
std::shared_ptr<MixerDevice> AcquireMixer(bool silent) {
    if (auto open = OpenDevice().lock()) return open;
    auto device = std::make_shared<MixerDevice>(silent);
    OpenDevice() = device;
    return device;
}

// Maps 0..1 to SDL_mixer's 0..128, rounding to the nearest step: 0.3 gives 38.4, hence 38. Values
// outside the range are clamped.
int ToMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

// Returns null, with the reason logged, when no device opens or the bytes cannot be read. Asks for
// a silent device but gets the real one if that is already open.
std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const std::uint8_t> bytes,
                                             const std::string& name) {
    std::shared_ptr<MixerDevice> device;
    try {
        device = AcquireMixer(true);
    } catch (const std::exception& e) {
        Debug::LogError("AudioClip '" + name + "' cannot be decoded: " + e.what());
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 lets the loader close rw, on failure too. Empty input gives no rw and ends in the same
    // error branch.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        Debug::LogError("AudioClip '" + name +
                        "' is not a readable WAV or OGG sound: " + Mix_GetError());
        return nullptr;
    }
    // The chunk is already in the device's format, so its byte length gives the frames: 176400 / 4
    // = 44100, one second.
    const int frames = static_cast<int>(chunk->alen / kBytesPerFrame);
    // The deleter holds the device, so the mixer is still open when the chunk is freed, even if
    // the clip is the last user.
    std::shared_ptr<void> sound(chunk,
                                [device](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(name);
    detail::AudioClipAccess::Set(*clip, frames, kChannels, kFrequency, std::move(sound));
    return clip;
}

// ---- MixerAudioBackend ------------------------------------------------------------------------

struct MixerAudioBackend::State {
    std::shared_ptr<MixerDevice> device;
    struct Voice {
        int channel;
        std::uint64_t generation;
        // The source's own pause, kept apart from the listener's so that ending one does not undo
        // the other.
        bool paused;
        std::shared_ptr<void> sound; // kept while it may play
    };
    std::map<AudioVoice, Voice> voices;
    // Moves on each time this backend starts a channel, so a voice whose channel was reused
    // for another sound reads as ended.
    std::vector<std::uint64_t> generations = std::vector<std::uint64_t>(kMaxMixChannels, 0);
    bool listenerPaused = false;

    // Finds a voice that still sounds, or drops its entry and returns null. With voice 7 on
    // channel 3 at generation 5, a new start there moves the table to 6, and voice 7 reads as
    // ended although the channel is busy. A paused channel counts as playing for Mix_Playing, so
    // paused voices stay alive. The pointer is valid until the entry is erased.
    Voice* Live(AudioVoice id) {
        auto it = voices.find(id);
        if (it == voices.end()) return nullptr;
        const Voice& v = it->second;
        if (generations[static_cast<std::size_t>(v.channel)] == v.generation &&
            Mix_Playing(v.channel))
            return &it->second;
        voices.erase(it);
        return nullptr;
    }

    void Prune() {
        for (auto it = voices.begin(); it != voices.end();) {
            // Taken before Live, which may erase the current entry and so invalidate its iterator.
            auto next = std::next(it);
            Live(it->first);
            it = next;
        }
    }
};

MixerAudioBackend::MixerAudioBackend() : state_(std::make_unique<State>()) {
    state_->device = AcquireMixer(false);
    if (state_->device->silent())
        Debug::LogWarning("Audio: clips were loaded before the mixer was chosen; sound is off");
}

// Clips can keep the device open beyond this backend, so its sounds have to be halted here. Voices
// whose channel was started again are skipped by the generation check.
MixerAudioBackend::~MixerAudioBackend() {
    for (auto& [id, v] : state_->voices)
        if (state_->generations[static_cast<std::size_t>(v.channel)] == v.generation)
            Mix_HaltChannel(v.channel);
}

AudioVoice MixerAudioBackend::Play(const std::shared_ptr<AudioClip>& clip,
                                   const AudioVoiceSettings& settings) {
    if (!clip) return 0;
    const std::shared_ptr<void>& sound = detail::AudioClipAccess::Sound(*clip);
    if (!sound) return 0;
    auto* chunk = static_cast<Mix_Chunk*>(sound.get());
    // Drops ended voices first, which also releases their hold on the decoded sounds.
    state_->Prune();
    // Channel -1 picks a free one; a loop count of -1 repeats without end and 0 plays once.
    int channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
    if (channel < 0) {
        // An argument of -1 only asks for the count. With all channels busy, the number is doubled
        // up to the limit and the start is tried once more.
        const int count = Mix_AllocateChannels(-1);
        if (count < kMaxMixChannels) {
            Mix_AllocateChannels(std::min(count * 2, kMaxMixChannels));
            channel = Mix_PlayChannel(-1, chunk, settings.loop ? -1 : 0);
        }
    }
    if (channel < 0) {
        Debug::LogWarning("Audio: '" + clip->name() + "' not played: " + Mix_GetError());
        return 0;
    }
    // A channel keeps the volume of its previous sound, so it is set on each start.
    Mix_Volume(channel, ToMixVolume(settings.volume));
    if (state_->listenerPaused) Mix_Pause(channel);
    // Ends any older voice still registered on this channel and marks the new one as its owner.
    const std::uint64_t generation = ++state_->generations[static_cast<std::size_t>(channel)];
    const AudioVoice id = NewVoice();
    state_->voices[id] = {channel, generation, false, sound};
    return id;
}

void MixerAudioBackend::Stop(AudioVoice voice) {
    if (State::Voice* v = state_->Live(voice)) {
        // Halted before the erase, which may release the last hold on the sound; v is dangling
        // after it.
        Mix_HaltChannel(v->channel);
        state_->voices.erase(voice);
    }
}

void MixerAudioBackend::SetPaused(AudioVoice voice, bool paused) {
    State::Voice* v = state_->Live(voice);
    if (!v) return;
    // Noted even while the listener is paused: the channel then stays silent, and
    // SetListenerPaused(false) uses the flag to decide whether to resume it.
    v->paused = paused;
    if (paused)
        Mix_Pause(v->channel);
    else if (!state_->listenerPaused)
        Mix_Resume(v->channel);
}

void MixerAudioBackend::SetVolume(AudioVoice voice, float volume) {
    if (State::Voice* v = state_->Live(voice)) Mix_Volume(v->channel, ToMixVolume(volume));
}

bool MixerAudioBackend::IsAlive(AudioVoice voice) {
    return state_->Live(voice) != nullptr;
}

void MixerAudioBackend::SetListenerVolume(float volume) {
    // The master volume is separate from the channel volumes, so voices keep their own settings.
    Mix_MasterVolume(ToMixVolume(volume));
}

void MixerAudioBackend::SetListenerPaused(bool paused) {
    state_->listenerPaused = paused;
    // The loop uses the channel numbers unchecked; without this, a stale entry could pause or
    // resume a channel that now belongs to another voice.
    state_->Prune();
    for (auto& [id, v] : state_->voices) {
        if (paused)
            Mix_Pause(v.channel);
        else if (!v.paused)
            Mix_Resume(v.channel);
    }
}

} // namespace engine
