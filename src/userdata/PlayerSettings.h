#pragma once
// The player's preferences and the daily window of forced advertisements.
#include <optional>
#include <string>

#include "userdata/UserDataHub.h"

namespace vorn {

class PlayerSettings : public virtual UserDataHub {
  public:
    static constexpr float minimumVolume = 0.01f;

    void SaveLanguage(const std::string& language);
    // None before a language was chosen or given by the store.
    std::optional<std::string> GetLanguage();
    // Volumes of 0 or below are stored as 0.01, of 1 or above as 1.
    void SaveSoundVolume(float volume);
    float GetSoundVolume();
    void SaveMusicVolume(float volume);
    float GetMusicVolume();
    void SaveVibrationState(bool state);
    bool GetVibrationState();
    void SaveRateUsState(bool state);
    bool GetRateUsState();
    int GetRateUsLevel();

    // Whether a forced advertisement may show now; opens a new 24-hour window when the last one is over.
    bool GetForceAdsState();
    // Counts one forced advertisement shown (nothing without a daily cap).
    void SaveForceAds();
};

}  // namespace vorn
