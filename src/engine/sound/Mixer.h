#pragma once
// The master mixer: a tree of groups under "Master". Every group's volume is an exposed parameter, read and set
// in decibels by its parameter name; a source's loudness is its own volume times the gains of its group and of
// every group above it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// The range of a group's volume: -80 dB and below is silence (gain exactly 0), 0 dB is the clip as recorded.
inline constexpr float kMixerSilentDb = -80.0f;
inline constexpr float kMixerFullDb = 0.0f;

// Decibels to a linear gain, clamped to the mixer's range.
float DbToGain(float db);
// A linear gain to decibels, clamped to the mixer's range (0 and below reads -80).
float GainToDb(float gain);

class MixerGroup {
  public:
    MixerGroup(std::string name, std::string parameter, MixerGroup* parent)
        : name(std::move(name)), parameter(std::move(parameter)), parent(parent) {}

    const std::string& Name() const { return name; }
    // The name under which the mixer exposes this group's volume.
    const std::string& Parameter() const { return parameter; }
    // Null for "Master".
    MixerGroup* Parent() const { return parent; }
    float VolumeDb() const { return volumeDb; }
    // The linear gain of this group and all groups above it.
    float Gain() const;

  private:
    friend class Mixer;
    std::string name;
    std::string parameter;
    MixerGroup* parent;
    float volumeDb = kMixerFullDb;
};

class Mixer {
  public:
    // The mixer with its "Master" group only.
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    MixerGroup& Master() { return *groups.front(); }
    const MixerGroup& Master() const { return *groups.front(); }

    // Adds a group under `parent` (Master when null), exposed as `parameter` (the group's name when empty).
    // Groups live as long as the mixer, so their addresses may be kept. Throws std::invalid_argument when the
    // name or the parameter is taken.
    MixerGroup& AddGroup(const std::string& name, MixerGroup* parent = nullptr, const std::string& parameter = "");
    // "Music", "SFX", "Dialogue" and "Reporter" under Master, each exposed under its own name.
    void AddStandardGroups();

    MixerGroup* FindGroup(std::string_view name);
    MixerGroup* FindParameter(std::string_view parameter);

    // Sets an exposed parameter in dB, clamped to -80..0; false (and no change) when no group exposes it.
    bool SetFloat(std::string_view parameter, float db);
    // Reads an exposed parameter in dB; false when no group exposes it.
    bool GetFloat(std::string_view parameter, float& db) const;

    const std::vector<std::unique_ptr<MixerGroup>>& Groups() const { return groups; }

  private:
    std::vector<std::unique_ptr<MixerGroup>> groups;
};

}  // namespace vorn
