/*
 * Puts a device that comes and goes behind voice numbers of its own. A voice is in `waiting` while
 * the device opens and in `sounding`, mapped to the device's own number, once it has started
 * there. Start sets off the opening; Update collects the result and counts the idle time that
 * leads to closing, so nothing moves on unless Update keeps being called. The workers get copies
 * or take ownership, and touch no member.
 */
#include "engine/sound/OnDemandSoundBackend.h"

#include <chrono>
#include <utility>

#include "platform/Log.h"

namespace vorn {

OnDemandSoundBackend::OnDemandSoundBackend(std::unique_ptr<SoundBackend> device, Opener opener, double idleSeconds)
    : device(std::move(device)), opener(std::move(opener)), idleSeconds(idleSeconds) {}

OnDemandSoundBackend::~OnDemandSoundBackend() {
    if (opening.valid()) opening.get();  // the device it opened closes with its result
    if (closing.valid()) closing.wait();
}

void OnDemandSoundBackend::BeginOpening() {
    // A device still closing is closed first: one device at a time.
    opening = std::async(std::launch::async, [opener = opener, closing = closing] {
        if (closing.valid()) closing.wait();
        Opened opened;
        opened.device = opener(opened.whyNot);
        return opened;
    });
}

void OnDemandSoundBackend::TakeOpenedDevice() {
    // get() leaves `opening` invalid, so after a failure the next Start tries to open a device
    // again.
    Opened opened = opening.get();
    device = std::move(opened.device);
    idleFor = 0;
    if (!device) {
        if (!warnedNoDevice) log::Warning("SoundSystem - {}; the sounds are dropped", opened.whyNot);
        warnedNoDevice = true;
        // The dropped voices are now in neither map, so later calls with their numbers do nothing.
        waiting.clear();
        return;
    }
    for (auto& [voice, wait] : waiting) {
        Voice started = device->Start(wait.clip, wait.settings);
        // A voice the device refuses is dropped the same way, though its caller already holds a
        // number.
        if (started == 0) continue;
        // Start has no paused state, so a voice paused while waiting is started and paused at
        // once.
        if (wait.paused) device->Pause(started);
        sounding[voice] = started;
    }
    waiting.clear();
}

SoundBackend::Voice OnDemandSoundBackend::Start(const std::shared_ptr<const SoundClip>& clip,
                                                const VoiceSettings& settings) {
    idleFor = 0;
    if (device) {
        Voice started = device->Start(clip, settings);
        if (started == 0) return 0;
        sounding[++lastVoice] = started;
        return lastVoice;
    }
    // Three sounds started with no device set off one opening; all three wait for it and start in
    // the order of their numbers.
    if (!opening.valid()) BeginOpening();
    waiting[++lastVoice] = Waiting{clip, settings};
    return lastVoice;
}

void OnDemandSoundBackend::Change(Voice voice, const VoiceSettings& settings) {
    // `sounding` has entries only while `device` is set, because Update closes the device only
    // when the map is empty. That is why there is no null check here or in the methods below.
    if (auto found = sounding.find(voice); found != sounding.end()) device->Change(found->second, settings);
    if (auto found = waiting.find(voice); found != waiting.end()) found->second.settings = settings;
}

void OnDemandSoundBackend::Pause(Voice voice) {
    if (auto found = sounding.find(voice); found != sounding.end()) device->Pause(found->second);
    if (auto found = waiting.find(voice); found != waiting.end()) found->second.paused = true;
}

void OnDemandSoundBackend::Resume(Voice voice) {
    if (auto found = sounding.find(voice); found != sounding.end()) device->Resume(found->second);
    if (auto found = waiting.find(voice); found != waiting.end()) found->second.paused = false;
}

void OnDemandSoundBackend::End(Voice voice, bool finish) {
    // A voice that ends while waiting is simply forgotten; the opening goes on without it.
    waiting.erase(voice);
    auto found = sounding.find(voice);
    if (found == sounding.end()) return;
    if (finish)
        device->Finish(found->second);
    else
        device->Stop(found->second);
    sounding.erase(found);
}

void OnDemandSoundBackend::Stop(Voice voice) {
    End(voice, false);
}

void OnDemandSoundBackend::Finish(Voice voice) {
    End(voice, true);
}

void OnDemandSoundBackend::Update(double dt) {
    // A wait of zero seconds only asks whether the worker is done, so the frame does not block.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakeOpenedDevice();
    if (!device) return;
    device->Update(dt);
    if (!sounding.empty()) {
        idleFor = 0;
        return;
    }
    idleFor += dt;
    // With idleSeconds at 5 and steps of 0.5, the tenth voiceless Update closes the device.
    if (idleFor < idleSeconds) return;
    // The device's own last voices (fading, or running out after their end) go with it.
    closing = std::async(std::launch::async, [closed = std::move(device)]() mutable { closed.reset(); }).share();
    device = nullptr;
    idleFor = 0;
}

}  // namespace vorn
