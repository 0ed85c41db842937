/*
 * Starts and ends the game's sounds. Named sounds and clips handed in with a collection tag both
 * go through PlayRecord, which ducks other mixer groups, readies a source and starts it. A play on
 * its own child object is listed in playingAudio under a fresh id, and EndPlay, reached from a
 * timer or a stop, unlists it, releases its ducking and destroys the object. Plays on the shared
 * base source are not listed. audioSourceDictionary keeps just the newest source for a name. Awake
 * creates the base source, so it must run before a collection that uses it can sound.
 */
#include "audio/AudioManager.h"

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/async/Awaiters.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/SoundSystem.h"
#include "platform/Random.h"

namespace vorn {

// The names double as mixer parameter names in SetAudioMixerState, so changing one also changes
// which parameter is set there.
const char* AudioTypeName(AudioType type) {
    switch (type) {
        case AudioType::Music:
            return "Music";
        case AudioType::SFX:
            return "SFX";
        case AudioType::Dialogue:
            return "Dialogue";
        case AudioType::Reporter:
            return "Reporter";
    }
    // Reached only by a value outside the enum, and keeps the result non-null.
    return "SFX";
}

Mixer& AudioManager::MasterMixer() const {
    return Engine::Instance().Sound().GetMixer();
}

void AudioManager::Awake() {
    MonoSingleton::Awake();
    // A repeated Awake keeps the base source that is still alive, so there is one shared child and
    // not a second.
    if (baseAudio) return;
    Object& base = GetObject().AddChild("BaseAudio");
    AudioSource& source = base.Add<AudioSource>();
    source.source = std::make_unique<SoundSource>(Engine::Instance().Sound(), "BaseAudio");
    baseAudio = Weak<AudioSource>(&source);
}

// Returns the first category of that type, or null. The pointer leads into audioCategories and is
// good only until that vector changes.
AudioCategory* AudioManager::Category(AudioType type) {
    for (auto& category : audioCategories)
        if (category.type == type) return &category;
    return nullptr;
}

// The dictionary holds weak references, so an entry outlives its source. This drops the ones whose
// source is gone.
void AudioManager::Purge() {
    std::erase_if(audioSourceDictionary, [](const auto& entry) { return !entry.second; });
}

void AudioManager::Play(AudioType type, const std::string& name, bool loop, float volume, float pitch) {
    Purge();
    // A name on this list is skipped while an earlier source under it is alive, so repeated
    // requests sound once. Purge has to come first: an entry left by a destroyed source would
    // still satisfy contains and block the name.
    if (std::find(onePlayPerMomentAudioNameList.begin(), onePlayPerMomentAudioNameList.end(), name) !=
            onePlayPerMomentAudioNameList.end() &&
        audioSourceDictionary.contains(name))
        return;
    AudioCategory* category = Category(type);
    if (!category) return;
    for (AudioCollection& collection : category->audioCollections) {
        // A collection without a data table can still serve the overload that takes a clip, so it
        // is passed over here.
        if (!collection.audioData) continue;
        auto it = std::find_if(collection.audioData->audios.begin(), collection.audioData->audios.end(),
                               [&](const Audio& a) { return a.audioName == name; });
        if (it == collection.audioData->audios.end()) continue;
        Audio& record = *it;
        if (record.audioCount == AudioCount::Single && record.audioClip) {
            PlayRecord(collection, record, name, loop, volume, pitch);
            return;
        }
        if (record.audioCount == AudioCount::Multiple && !record.audioClips.empty()) {
            // The pick is written into the record because PlayRecord reads audioClip, both to load
            // the source and to time the end of the play.
            record.audioClip = record.audioClips[GameRandom().Int(0, static_cast<int>(record.audioClips.size()))];
            PlayRecord(collection, record, name, loop, volume, pitch);
        }
    }
}

void AudioManager::PlayRecord(AudioCollection& collection, const Audio& record, const std::string& name, bool loop,
                              float volume, float pitch) {
    // Ducking comes before the sound starts, so the other groups are already lowered at its first
    // moment.
    ApplyDucking(collection);
    AudioSource* source = nullptr;
    if (collection.runInBaseAudio) {
        source = baseAudio.Get();
    } else {
        Object& child = GetObject().AddChild(record.audioName);
        source = &child.Add<AudioSource>();
        source->source = std::make_unique<SoundSource>(Engine::Instance().Sound(), record.audioName);
    }
    if (!source || !source->source) return;
    // A second play of the same name takes over this entry. The earlier one stays reachable
    // through playingAudio, where every play has its own id.
    audioSourceDictionary[name] = Weak<AudioSource>(source);
    SoundSource& s = *source->source;
    s.SetGroup(collection.audioMixer);
    s.SetClip(record.audioClip);
    // Zero means "not given", and the two settings differ: a given pitch replaces the record's,
    // while a given volume multiplies it. A record volume of 0.8 played at 0.5 gives 0.4, and
    // played at 0 gives 0.8.
    s.SetPitch(pitch == 0 ? record.pitch : pitch);
    s.SetVolume(record.volume * (volume == 0 ? 1 : volume));
    s.SetLoop(loop);
    s.Play();
    // The base source is shared and lasts beyond a single play, so it gets no id and no timer that
    // would destroy it.
    if (collection.runInBaseAudio) return;
    int id = nextPlay++;
    // The entry keeps the address of the collection for the later RevertDucking, so
    // audioCategories must not be rebuilt or resized while plays are listed.
    playingAudio.push_back({name, Weak<AudioSource>(source), &collection, id});
    // A looping play has no natural end and stays until it is stopped.
    if (!loop && record.audioClip) StartCoroutine(EndAfter(this, id, record.audioClip->Length()));
}

// Carries an id and not a pointer or index, since the play may have been stopped and the list
// shifted by the time this wakes. Ids only count up, so a late timer finds nothing and cannot end
// a newer play of the same name.
Task AudioManager::EndAfter(AudioManager* self, int id, double seconds) {
    co_await Seconds(seconds);
    self->EndPlay(id);
}

void AudioManager::EndPlay(int id) {
    auto it =
        std::find_if(playingAudio.begin(), playingAudio.end(), [id](const RuntimeAudio& r) { return r.id == id; });
    if (it == playingAudio.end()) return;  // ended already
    // Copied out before the erase, which invalidates the iterator while the collection and source
    // are still needed.
    RuntimeAudio play = *it;
    playingAudio.erase(it);
    if (play.collection) RevertDucking(*play.collection);
    // The weak reference is empty if the object was destroyed some other way, and then only the
    // bookkeeping above is done.
    if (AudioSource* source = play.audioSource.Get()) vorn::Destroy(source->GetObject());
}

void AudioManager::Stop(AudioType type, const std::string& name) {
    AudioCategory* category = Category(type);
    if (!category) return;
    for (AudioCollection& collection : category->audioCollections) {
        if (!collection.audioData) continue;
        auto& audios = collection.audioData->audios;
        if (std::none_of(audios.begin(), audios.end(), [&](const Audio& a) { return a.audioName == name; })) continue;
        if (collection.runInBaseAudio) {
            // The shared source is stopped but not destroyed, so that later plays can use it
            // again.
            if (baseAudio && baseAudio->source) baseAudio->source->Stop();
            return;
        }
        // The ids are gathered first because EndPlay erases from playingAudio, which would break a
        // loop running over it.
        std::vector<int> ids;
        for (auto& play : playingAudio)
            if (play.audioName == name) ids.push_back(play.id);
        for (int id : ids) EndPlay(id);
        return;
    }
}

// Counts the plays holding each target group down, and only the first one saves and lowers the
// level. With two jingles at once, the first saves 0 dB and sets Board to -12; the second just
// raises the count to 2. Without the state test it would save -12 as the level to return to.
void AudioManager::ApplyDucking(AudioCollection& collection) {
    if (!collection.impactOnMixers) return;
    for (ImpactMixer& impact : collection.impactMixers) {
        ++impact.impactedCount;
        if (impact.impactedState) continue;
        impact.impactedState = true;
        float current = 0;
        MasterMixer().GetFloat(impact.impactedMixer, current);
        impact.impactedMixerBeforeVolume = current;
        // A muted group stays muted: moving it from -80 to a ducked level such as -12 would make
        // it audible. Rounding lets a level like -79.8 count as muted.
        if (std::lround(current) != audioMixerMuteValue)
            SetMixerChannelGain(impact.impactedMixer, impact.impactedMixerVolume);
    }
}

// Undoes one ApplyDucking. Of two overlapping jingles, the first to end leaves the count at 1 and
// Board stays lowered; the second brings it to 0 and the saved level returns.
void AudioManager::RevertDucking(AudioCollection& collection) {
    if (!collection.impactOnMixers) return;
    for (ImpactMixer& impact : collection.impactMixers) {
        if (--impact.impactedCount > 0) continue;
        // Also lifts a count that fell below zero, so that a revert without a matching apply does
        // not upset the next pair.
        impact.impactedCount = 0;
        if (!impact.impactedState) continue;
        impact.impactedState = false;
        SetMixerChannelGain(impact.impactedMixer, impact.impactedMixerBeforeVolume);
    }
}

void AudioManager::SetMixerChannelGain(const std::string& parameter, float value) {
    // The tween reads where the parameter stands when it starts, which is already `value`: the change is
    // immediate, and the tween only holds the parameter there for its second.
    Mixer* mixer = &MasterMixer();
    // An older tween on this parameter must end first. If a jingle ends within the second, the
    // tween still holding -12 would overwrite the restored level.
    gainTweens[parameter].Kill();
    gainTweens[parameter] = TweenTo<float>(
                                Life(),
                                [mixer, parameter] {
                                    float db = 0;
                                    mixer->GetFloat(parameter, db);
                                    return db;
                                },
                                [mixer, parameter](float v) { mixer->SetFloat(parameter, v); }, value, 1.0)
                                .SetUnscaled();
    mixer->SetFloat(parameter, value);
}

void AudioManager::SetAudioMixerState(AudioType type, float v) {
    AudioCategory* category = Category(type);
    if (!category) return;
    // Maps 0 to 1 linearly onto decibels. With a category volume of 0, 1 gives 0 dB, 0.5 gives -40
    // and 0 gives the mute value, -80.
    float db = (category->categoryVolume - audioMixerMuteValue) * (v - 1);
    MasterMixer().SetFloat(AudioTypeName(type), db);
}

// Plays a clip that is in no data table, using the collection found by tag for its routing and
// ducking. The one-play-per-moment list is not consulted.
void AudioManager::Play(AudioType type, const std::string& collectionTag, const std::string& audioName, ClipRef audio,
                        bool loop, float volume, float pitch) {
    AudioCategory* category = Category(type);
    if (!category) return;
    for (AudioCollection& collection : category->audioCollections) {
        if (collection.tag != collectionTag) continue;
        // This record lives only for the call, so PlayRecord must not keep its address. Its
        // default volume and pitch of 1 apply when the arguments are 0.
        Audio record;
        record.audioName = audioName;
        record.audioClip = std::move(audio);
        PlayRecord(collection, record, audioName, loop, volume, pitch);
        return;
    }
}

// Ends only the newest play of the name, since that is the one the dictionary knows.
void AudioManager::Stop(const std::string& audioName) {
    auto it = audioSourceDictionary.find(audioName);
    if (it == audioSourceDictionary.end()) return;
    if (AudioSource* source = it->second.Get()) {
        for (auto& play : playingAudio)
            if (play.audioSource.Get() == source) {
                // EndPlay erases from the list being walked, so the loop must be left straight
                // away.
                EndPlay(play.id);
                return;
            }
        // Reached when the source has no listed play. The base source is such a case and is left
        // as it is; StopBaseMusic silences it.
        if (source != baseAudio.Get()) vorn::Destroy(source->GetObject());
    }
}

void AudioManager::StopAudioSourceLoop(const std::string& audioName) {
    auto it = audioSourceDictionary.find(audioName);
    if (it == audioSourceDictionary.end() || !it->second || !it->second->source) return;
    SoundSource& s = *it->second->source;
    s.SetLoop(false);
    // Waits one whole clip length from now, which at normal pitch covers whatever remains of the
    // current pass. Without a clip the wait is 0.
    StartCoroutine(DestroyAfter(this, it->second, s.Clip() ? s.Clip()->Length() : 0));
}

Task AudioManager::DestroyAfter(AudioManager*, Weak<AudioSource> source, double seconds) {
    co_await Seconds(seconds);
    if (AudioSource* s = source.Get()) vorn::Destroy(s->GetObject());
}

void AudioManager::StopBaseMusic() {
    if (baseAudio && baseAudio->source) baseAudio->source->Stop();
}

void AudioManager::PlayOneShotAudio(const std::string& audioName) {
    for (auto& category : audioCategories)
        for (auto& collection : category.audioCollections)
            if (collection.audioData)
                for (auto& audio : collection.audioData->audios)
                    if (audio.audioName == audioName) {
                        // Searches all categories in order to learn the type, then plays with the
                        // defaults: no loop, and the record's own volume and pitch.
                        Play(category.type, audioName);
                        return;
                    }
}

// Volume and pitch reach the source unchanged, so 0 does not stand for a default here as it does
// in Play.
void AudioManager::PlayAudioClip(ClipRef clip, MixerGroup* group, bool loop, float volume, float pitch) {
    Object& child = GetObject().AddChild("AudioClip");
    AudioSource& source = child.Add<AudioSource>();
    source.source = std::make_unique<SoundSource>(Engine::Instance().Sound(), "AudioClip");
    source.source->SetGroup(group);
    source.source->SetClip(std::move(clip));
    source.source->SetLoop(loop);
    source.source->SetVolume(volume);
    source.source->SetPitch(pitch);
    source.source->Play();
}

bool AudioManager::IsAudioPlaying(AudioType type, const std::string& audioName) {
    AudioCategory* category = Category(type);
    if (!category) return false;
    for (auto& collection : category->audioCollections) {
        if (!collection.audioData) continue;
        auto& audios = collection.audioData->audios;
        if (std::none_of(audios.begin(), audios.end(), [&](const Audio& a) { return a.audioName == audioName; }))
            continue;
        if (collection.runInBaseAudio) return true;
        // An entry counts only while its source is alive, not merely because it is still listed.
        return std::any_of(playingAudio.begin(), playingAudio.end(),
                           [&](const RuntimeAudio& r) { return r.audioName == audioName && r.audioSource; });
    }
    return false;
}

const Audio* AudioManager::GetAudioClip(const std::string& audioName) const {
    for (auto& category : audioCategories)
        if (const Audio* found = GetAudioClip(category.type, audioName)) return found;
    return nullptr;
}

// The result points into the collection's shared data, so it must not be kept past a change to
// that table.
const Audio* AudioManager::GetAudioClip(AudioType type, const std::string& audioName) const {
    for (auto& category : audioCategories) {
        if (category.type != type) continue;
        for (auto& collection : category.audioCollections)
            if (collection.audioData)
                for (auto& audio : collection.audioData->audios)
                    if (audio.audioName == audioName) return &audio;
        return nullptr;
    }
    return nullptr;
}

// Null can mean an unknown name or a collection with no group set.
MixerGroup* AudioManager::GetOutputAudioMixer(const std::string& audioName) const {
    for (auto& category : audioCategories)
        for (auto& collection : category.audioCollections)
            if (collection.audioData)
                for (auto& audio : collection.audioData->audios)
                    if (audio.audioName == audioName) return collection.audioMixer;
    return nullptr;
}

// Takes the first group found among the type's collections, and the master group when there is
// none. With the sounds from AuthorGameSounds, SFX yields "Interface", the first collection, and
// Music yields the master.
MixerGroup* AudioManager::GetOutputAudioMixer(AudioType type) const {
    for (auto& category : audioCategories) {
        if (category.type != type) continue;
        for (auto& collection : category.audioCollections)
            if (collection.audioMixer) return collection.audioMixer;
    }
    return &MasterMixer().Master();
}

}  // namespace vorn
