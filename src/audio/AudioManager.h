#pragma once
// Plays and stops the game's sounds by name. Each play gets a short-lived child object with its own sound
// source (or the shared base source), and may lower other mixer groups while it sounds.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/sound/SoundSource.h"
#include "engine/tween/Tween.h"

namespace vorn {

class SoundClip;
class MixerGroup;
class Mixer;

enum class AudioType { Music, SFX, Dialogue, Reporter };
enum class AudioCount { Single, Multiple };

using ClipRef = std::shared_ptr<const SoundClip>;

struct Audio {
    std::string audioName;
    AudioCount audioCount = AudioCount::Single;
    ClipRef audioClip;
    std::vector<ClipRef> audioClips;
    float volume = 1;
    float pitch = 1;
};

struct AudioData {
    std::vector<Audio> audios;
};

struct ImpactMixer {
    std::string impactedMixer;
    float impactedMixerVolume = 0;
    float impactedMixerBeforeVolume = 0;
    bool impactedState = false;
    int impactedCount = 0;
};

struct AudioCollection {
    std::string tag;
    bool runInBaseAudio = false;
    std::shared_ptr<AudioData> audioData;
    MixerGroup* audioMixer = nullptr;
    bool impactOnMixers = false;
    std::vector<ImpactMixer> impactMixers;
};

struct AudioCategory {
    AudioType type = AudioType::SFX;
    float categoryVolume = 0;
    std::vector<AudioCollection> audioCollections;
};

// A sound source that lives as a component of a scene object.
class AudioSource : public Component {
  public:
    std::unique_ptr<SoundSource> source;
    void OnDestroy() override { source.reset(); }
};

struct RuntimeAudio {
    std::string audioName;
    Weak<AudioSource> audioSource;
    AudioCollection* collection = nullptr;
    int id = 0;
};

class AudioManager : public MonoSingleton<AudioManager> {
  public:
    std::vector<AudioCategory> audioCategories;
    Weak<AudioSource> baseAudio;
    static constexpr int audioMixerMuteValue = -80;
    std::vector<RuntimeAudio> playingAudio;
    std::map<std::string, Weak<AudioSource>> audioSourceDictionary;
    std::vector<std::string> onePlayPerMomentAudioNameList;

    void Play(AudioType type, const std::string& audioName, bool loop = false, float volume = 0, float pitch = 0);
    void Stop(AudioType type, const std::string& audioName);
    void SetAudioMixerState(AudioType type, float volumeBetweenZeroToOne);

    void Play(AudioType type, const std::string& collectionTag, const std::string& audioName, ClipRef audio,
              bool loop = false, float volume = 0, float pitch = 0);
    void Stop(const std::string& audioName);
    void StopAudioSourceLoop(const std::string& audioName);
    void StopBaseMusic();
    void PlayOneShotAudio(const std::string& audioName);
    void PlayAudioClip(ClipRef clip, MixerGroup* group, bool loop, float volume, float pitch);
    bool IsAudioPlaying(AudioType type, const std::string& audioName);
    const Audio* GetAudioClip(const std::string& audioName) const;
    const Audio* GetAudioClip(AudioType type, const std::string& audioName) const;
    MixerGroup* GetOutputAudioMixer(const std::string& audioName) const;
    MixerGroup* GetOutputAudioMixer(AudioType type) const;

    Mixer& MasterMixer() const;
    void Awake() override;

  private:
    AudioCategory* Category(AudioType type);
    void Purge();
    void PlayRecord(AudioCollection& collection, const Audio& record, const std::string& name, bool loop, float volume,
                    float pitch);
    void EndPlay(int id);
    void ApplyDucking(AudioCollection& collection);
    void RevertDucking(AudioCollection& collection);
    void SetMixerChannelGain(const std::string& parameter, float value);
    static Task EndAfter(AudioManager* self, int id, double seconds);
    static Task DestroyAfter(AudioManager* self, Weak<AudioSource> source, double seconds);
    int nextPlay = 1;
    std::map<std::string, Tween> gainTweens;
};

// The game's sounds: categories, collections and clips from the sound folder.
// False (with the file and the reason in `error`) when a clip is missing or unreadable.
bool AuthorGameSounds(AudioManager& manager, std::string& error);

const char* AudioTypeName(AudioType type);

}  // namespace vorn
