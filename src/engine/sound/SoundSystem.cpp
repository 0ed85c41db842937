#include "engine/sound/SoundSystem.h"

#include <algorithm>

#include "engine/sound/NullSoundBackend.h"
#include "engine/sound/OpenAlSoundBackend.h"
#include "engine/sound/SoundSource.h"
#include "platform/Log.h"

namespace vorn {

std::shared_ptr<SoundSystem> SoundSystem::OpenDevice(const std::string& deviceName) {
    std::string whyNot;
    if (auto device = OpenAlSoundBackend::Open(deviceName, whyNot))
        return std::make_shared<SoundSystem>(std::move(device));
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
