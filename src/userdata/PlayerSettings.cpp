/*
 * Stores the preferences in preferredData and rations forced advertisements per 24 hours. The
 * ration takes two methods: GetForceAdsState opens a window and compares its count with the
 * store's daily limit, and SaveForceAds raises that count. A limit of -1, also assumed when there
 * are no store settings, means no cap.
 */
#include "userdata/PlayerSettings.h"

#include <chrono>

#include "userdata/ClampedMath.h"
#include "userdata/configs/UserConfigs.h"

namespace vorn {

namespace {

float ClampVolume(float volume) {
    // The test is negated because NaN fails every ordered comparison: with volume <= 0 it would
    // pass both tests and be stored. So -0.3 becomes 0.01, 0.4 stays and 1.7 becomes 1.
    if (!(volume > 0)) return PlayerSettings::minimumVolume;  // NaN too
    if (volume >= 1) return 1;
    return volume;
}

}  // namespace

void PlayerSettings::SaveLanguage(const std::string& language) {
    ChangeUserData("SaveLanguage", [&](UserData& data) {
        data.preferredData.language = language;
        return true;
    });
}

std::optional<std::string> PlayerSettings::GetLanguage() {
    return ReadUserData()->preferredData.language;
}

void PlayerSettings::SaveSoundVolume(float volume) {
    ChangeUserData("SaveSoundVolume", [&](UserData& data) {
        data.preferredData.soundVolume = ClampVolume(volume);
        return true;
    });
}
float PlayerSettings::GetSoundVolume() {
    return ReadUserData()->preferredData.soundVolume;
}

void PlayerSettings::SaveMusicVolume(float volume) {
    ChangeUserData("SaveMusicVolume", [&](UserData& data) {
        data.preferredData.musicVolume = ClampVolume(volume);
        return true;
    });
}
float PlayerSettings::GetMusicVolume() {
    return ReadUserData()->preferredData.musicVolume;
}

void PlayerSettings::SaveVibrationState(bool state) {
    ChangeUserData("SaveVibrationState", [&](UserData& data) {
        data.preferredData.vibration = state;
        return true;
    });
}
bool PlayerSettings::GetVibrationState() {
    return ReadUserData()->preferredData.vibration;
}

void PlayerSettings::SaveRateUsState(bool state) {
    ChangeUserData("SaveRateUsState", [&](UserData& data) {
        data.preferredData.rateUs = state;
        return true;
    });
}
bool PlayerSettings::GetRateUsState() {
    return ReadUserData()->preferredData.rateUs;
}

// Without a loaded config, the default value in UserConfigs answers.
int PlayerSettings::GetRateUsLevel() {
    std::shared_ptr<const UserConfigs> config = GetUserConfigs();
    return config ? config->rateUsLevel : UserConfigs{}.rateUsLevel;
}

bool PlayerSettings::GetForceAdsState() {
    int limit = GetStoreSettings() ? GetStoreSettings()->showAdsLimitPerDay : -1;
    if (limit == -1) return true;
    std::shared_ptr<const UserData> data = ReadUserData();
    DateTime now = DateTime::Now();
    // Inside a running window, with a limit of 3, counts of 0 to 2 allow another advertisement and
    // 3 refuses until the end time.
    if (data->preferredData.forceAdsEndTime > now) return data->preferredData.forceAdsWatchedCount < limit;
    // Asking can therefore write: the new window runs 24 hours from this call, not from midnight,
    // and its count starts at 0.
    ChangeUserData("GetForceAdsState", [&](UserData& changed) {
        changed.preferredData.forceAdsEndTime = now.AddDays(1);
        changed.preferredData.forceAdsWatchedCount = 0;
        return true;
    });
    return true;
}

void PlayerSettings::SaveForceAds() {
    int limit = GetStoreSettings() ? GetStoreSettings()->showAdsLimitPerDay : -1;
    if (limit == -1) return;
    // Leaves the end time alone, so a count added after the window is over is wiped by the next
    // GetForceAdsState.
    ChangeUserData("SaveForceAds", [](UserData& data) {
        data.preferredData.forceAdsWatchedCount = AddClamped(data.preferredData.forceAdsWatchedCount, 1);
        return true;
    });
}

}  // namespace vorn
