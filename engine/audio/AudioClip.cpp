/*
 * Creates clips that have a length but no sound, and connects .wav and .ogg files to Decode
 * through one shared importer.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/audio/detail/AudioClipAccess.h"

#include <filesystem>
#include <stdexcept>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    if (lengthSamples <= 0 || channels <= 0 || frequency <= 0)
        throw std::invalid_argument("AudioClip.Create: length, channels and frequency of '" + name +
                                    "' must be positive");
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(std::move(name));
    detail::AudioClipAccess::Set(*clip, lengthSamples, channels, frequency, nullptr);
    return clip;
}

void AudioClip::RegisterImporters() {
    // The static initialiser runs once, even if first calls race, so repeated calls register
    // nothing more.
    static const bool registered = [] {
        auto import = [](const AssetFile& file) -> std::shared_ptr<Object> {
            // The clip takes the file name without folder or extension, so "sfx/hit.wav" is named
            // "hit".
            return Decode(file.bytes, std::filesystem::path(file.path).stem().string());
        };
        Resources::RegisterImporter(".wav", TypeOf<AudioClip>(), import);
        Resources::RegisterImporter(".ogg", TypeOf<AudioClip>(), import);
        return true;
    }();
    (void)registered;
}

} // namespace engine
