/*
 * Keeps a tree of volumes in decibels and turns them into linear gains. Gain walks up the parents
 * on each call and caches nothing, so a volume changed through SetFloat counts at once for all
 * groups below it.
 */
#include "engine/sound/Mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vorn {

float DbToGain(float db) {
    if (!(db > kMixerSilentDb)) return 0.0f;  // also catches NaN
    // -20 dB gives 10^(-20/20) = 0.1; anything above 0 dB gives 1.
    return std::pow(10.0f, std::min(db, kMixerFullDb) / 20.0f);
}

float GainToDb(float gain) {
    // Written as a negation so that NaN reads as silence too.
    if (!(gain > 0.0f)) return kMixerSilentDb;
    return std::clamp(20.0f * std::log10(gain), kMixerSilentDb, kMixerFullDb);
}

float MixerGroup::Gain() const {
    float gain = 1.0f;
    // A group at -20 dB under a Master at -20 dB gets 0.1 * 0.1 = 0.01; one silent group in the
    // chain makes the product 0.
    for (const MixerGroup* group = this; group != nullptr; group = group->parent) gain *= DbToGain(group->volumeDb);
    return gain;
}

Mixer::Mixer() {
    // Master has to be the first entry, since Master() returns the front of the list.
    groups.push_back(std::make_unique<MixerGroup>("Master", "Master", nullptr));
}

MixerGroup& Mixer::AddGroup(const std::string& name, MixerGroup* parent, const std::string& parameter) {
    const std::string& exposed = parameter.empty() ? name : parameter;
    if (FindGroup(name) != nullptr)
        throw std::invalid_argument(fmt::format("Mixer - AddGroup - Group {} exists", name));
    if (FindParameter(exposed) != nullptr)
        throw std::invalid_argument(fmt::format("Mixer - AddGroup - Parameter {} exists", exposed));
    groups.push_back(std::make_unique<MixerGroup>(name, exposed, parent != nullptr ? parent : &Master()));
    return *groups.back();
}

void Mixer::AddStandardGroups() {
    // A second call throws at "Music", whose name is then taken.
    for (const char* name : {"Music", "SFX", "Dialogue", "Reporter"}) AddGroup(name);
}

MixerGroup* Mixer::FindGroup(std::string_view name) {
    for (auto& group : groups)
        if (group->name == name) return group.get();
    return nullptr;
}

MixerGroup* Mixer::FindParameter(std::string_view parameter) {
    for (auto& group : groups)
        if (group->parameter == parameter) return group.get();
    return nullptr;
}

bool Mixer::SetFloat(std::string_view parameter, float db) {
    MixerGroup* group = FindParameter(parameter);
    if (group == nullptr) return false;
    // NaN is tested first because std::clamp would let it through.
    group->volumeDb = std::isnan(db) ? kMixerSilentDb : std::clamp(db, kMixerSilentDb, kMixerFullDb);
    return true;
}

bool Mixer::GetFloat(std::string_view parameter, float& db) const {
    for (const auto& group : groups)
        if (group->parameter == parameter) {
            db = group->volumeDb;
            return true;
        }
    return false;
}

}  // namespace vorn
