/*
 * Records voices and clip names without playing anything; a voice stays listed until Stop or
 * Finish erases it, since time does not pass here.
 */
#include "engine/sound/NullSoundBackend.h"

namespace vorn {

SoundBackend::Voice NullSoundBackend::Start(const std::shared_ptr<const SoundClip>& clip,
                                            const VoiceSettings& settings) {
    started.push_back(clip->Name());
    // The first voice is 1, which leaves 0 free: the other backends return it when a start fails.
    voices[++lastVoice] = VoiceState{clip, settings, false};
    return lastVoice;
}

void NullSoundBackend::Change(Voice voice, const VoiceSettings& settings) {
    if (auto found = voices.find(voice); found != voices.end()) found->second.settings = settings;
}

void NullSoundBackend::Pause(Voice voice) {
    if (auto found = voices.find(voice); found != voices.end()) found->second.paused = true;
}

void NullSoundBackend::Resume(Voice voice) {
    if (auto found = voices.find(voice); found != voices.end()) found->second.paused = false;
}

}  // namespace vorn
