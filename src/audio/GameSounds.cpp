/*
 * Builds the sound-effect category from a fixed plan: each entry becomes a collection with its own
 * mixer group under "SFX" and one loaded clip per name. The category is assembled locally and
 * handed to the manager only after every clip has loaded, so a failure leaves the manager's
 * earlier categories in place. It needs the mixer to exist and should run before sounds are
 * played.
 */
#include "audio/AudioManager.h"
#include "engine/assets/Assets.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/SoundClip.h"

namespace vorn {
namespace {

// One row of the plan: the tag a collection is found by, the mixer group it plays through, and its
// sounds, named as their files are without folder or extension.
struct CollectionPlan {
    const char* tag;
    const char* group;
    std::vector<const char*> sounds;
};

// The routing of the game's sounds: interface clicks, the board's effects, and the two jingles, which lower
// the board while they play.
const std::vector<CollectionPlan> kPlan = {
    {"Interface", "Interface", {"SFX_Click", "SFX_Correct_Button", "SFX_PopupPanel"}},
    {"Board",
     "Board",
     {"SFX_Move", "SFX_Vorn_Hole", "SFX_Booster_AddTime", "SFX_Booster_BreakBlock", "SFX_Booster_BreakBox",
      "SFX_Booster_BreakIce", "SFX_Booster_CutRope", "SFX_Booster_Pick", "SFX_Booster_FreezeTime_Init",
      "SFX_Booster_FreezeTime_Ambience", "SFX_Booster_FreezeTime_End", "SFX_Timer"}},
    {"Jingles", "Jingles", {"SFX_Win", "SFX_Lose"}},
};

// The level set on Board while a jingle plays, in decibels; -12 is about a quarter of full
// amplitude.
constexpr float kDuckedBoardDb = -12;

}  // namespace

bool AuthorGameSounds(AudioManager& manager, std::string& error) {
    Mixer& mixer = manager.MasterMixer();
    // Looked up before being added, so running this again reuses the groups.
    MixerGroup* sfx = mixer.FindGroup("SFX");
    if (!sfx) sfx = &mixer.AddGroup("SFX");
    AudioCategory category;
    category.type = AudioType::SFX;
    category.categoryVolume = 0;
    for (const CollectionPlan& plan : kPlan) {
        AudioCollection collection;
        collection.tag = plan.tag;
        collection.audioMixer = mixer.FindGroup(plan.group);
        if (!collection.audioMixer) collection.audioMixer = &mixer.AddGroup(plan.group, sfx);
        collection.audioData = std::make_shared<AudioData>();
        for (const char* name : plan.sounds) {
            // SFX_Click, for example, becomes sounds/SFX_Click.wav.
            std::string relative = std::string("sounds/") + name + ".wav";
            auto path = assets::Find(relative);
            if (!path) {
                error = "Missing sound: assets/" + relative;
                return false;
            }
            Audio audio;
            audio.audioName = name;
            // A load failure arrives as an exception and is turned into the false-and-message
            // result that callers expect.
            try {
                audio.audioClip = SoundClip::Load(*path);
            } catch (const std::exception& e) {
                error = e.what();
                return false;
            }
            collection.audioData->audios.push_back(std::move(audio));
        }
        // Made a std::string so that the text is compared and not the pointers.
        if (std::string(plan.tag) == "Jingles") {
            collection.impactOnMixers = true;
            // The name must match the Board group in the plan, as ApplyDucking uses it as the
            // mixer parameter.
            collection.impactMixers.push_back({"Board", kDuckedBoardDb});
        }
        category.audioCollections.push_back(std::move(collection));
    }
    // Destroys the old collections, whose addresses listed plays hold, so no play may be under
    // way.
    manager.audioCategories.clear();
    manager.audioCategories.push_back(std::move(category));
    manager.onePlayPerMomentAudioNameList = {"SFX_PopupPanel"};
    return true;
}

}  // namespace vorn
