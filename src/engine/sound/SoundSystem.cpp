#include "engine/sound/SoundSystem.h"

#include <algorithm>

#include "engine/sound/NullSoundBackend.h"
#include "engine/sound/OnDemandSoundBackend.h"
#include "engine/sound/SdlSoundBackend.h"
#include "engine/sound/SoundSource.h"
#include "platform/Log.h"

namespace vorn {
namespace {

// Without a voice for this long, the device is closed until the next sound (an open one wakes its thread every
// 23 ms to mix). A sound after a longer pause starts once the device is open again, some milliseconds later.
constexpr double kDeviceIdleSeconds = 3;

}  // namespace

std::shared_ptr<SoundSystem> SoundSystem::OpenDevice(const std::string& deviceName) {
    std::string whyNot;
    // Opened once here, so that a missing device is known and told at start.
    if (auto device = SdlSoundBackend::Open(deviceName, whyNot)) {
        auto reopen = [deviceName](std::string& why) -> std::unique_ptr<SoundBackend> {
            return SdlSoundBackend::Open(deviceName, why);
        };
        return std::make_shared<SoundSystem>(
            std::make_unique<OnDemandSoundBackend>(std::move(device), std::move(reopen), kDeviceIdleSeconds));
    }
    log::Warning("SoundSystem - OpenDevice - {}; the game plays on in silence", whyNot);
    return Silent();
}

std::shared_ptr<SoundSystem> SoundSystem::Silent() {
    return std::make_shared<SoundSystem>(std::make_unique<NullSoundBackend>());
}

SoundSystem::SoundSystem(std::unique_ptr<SoundBackend> backend) : backend(std::move(backend)) {
    mixer.AddStandardGroups();
}

// Sources hold the system, so none is left by now.
SoundSystem::~SoundSystem() = default;

void SoundSystem::Register(SoundSource* source) {
    sources.push_back(source);
}

void SoundSystem::Unregister(SoundSource* source) {
    std::erase(sources, source);
}

void SoundSystem::NoteStarted(const std::string& name) {
    started.push_back(name);
}

void SoundSystem::Update(double dt) {
    if (dt < 0) dt = 0;
    for (SoundSource* source : sources) source->Advance(dt);
    backend->Update(dt);
}

std::vector<std::string> SoundSystem::TakeStartedSounds() {
    return std::exchange(started, {});
}

}  // namespace vorn
