/*
 * Records vibration requests and plays them on a rumble device if one was opened. The public pulse
 * and cancel calls meet in Add(), which checks the setting, stores the record and then drives the
 * device. Init() and Shutdown() manage just the device, so recording works without them.
 */
#include "platform/Vibration.h"

#include <SDL.h>

#include "platform/Log.h"

namespace vorn {
namespace {

struct State {
    bool enabled = false;
    bool initialisedHaptics = false;
    // Owned here; non-null from an Init() that found a usable device until Shutdown().
    SDL_Haptic* haptic = nullptr;
    std::vector<Vibration::Record> records;
};

State& GetState() {
    static State state;
    return state;
}

void Add(Vibration::Kind kind, int milliseconds) {
    State& state = GetState();
    if (!state.enabled) return;
    // Dropping the oldest first keeps the list at 1024 entries at most when nobody takes them.
    if (state.records.size() >= Vibration::recordLimit) state.records.erase(state.records.begin());
    state.records.push_back({kind, milliseconds});
    if (!state.haptic) return;
    if (kind == Vibration::Kind::Cancel)
        SDL_HapticRumbleStop(state.haptic);
    else
        SDL_HapticRumblePlay(state.haptic, 0.75f, static_cast<Uint32>(milliseconds));
}

}  // namespace

void Vibration::Init() {
    State& state = GetState();
    if (state.initialisedHaptics) return;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        log::Info("Vibration - Init - No haptic support: {}", SDL_GetError());
        return;
    }
    // Set even if no device is found below, so a repeated Init() does not search again; after a
    // failed subsystem start it may retry.
    state.initialisedHaptics = true;
    for (int i = 0; i < SDL_NumHaptics() && !state.haptic; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            state.haptic = haptic;
            log::Info("Vibration - Init - Using {}", SDL_HapticName(i) ? SDL_HapticName(i) : "haptic device");
        } else if (haptic) {
            SDL_HapticClose(haptic);
        }
    }
}

void Vibration::Shutdown() {
    State& state = GetState();
    // The device has to be closed before its subsystem quits.
    if (state.haptic) SDL_HapticClose(state.haptic);
    state.haptic = nullptr;
    if (state.initialisedHaptics) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    state.initialisedHaptics = false;
}

void Vibration::SetEnabled(bool enabled) {
    GetState().enabled = enabled;
}

bool Vibration::IsEnabled() {
    return GetState().enabled;
}

void Vibration::Vibrate(int milliseconds) {
    // A negative length would turn into a huge unsigned one in Add(): -1 becomes 4294967295, which
    // SDL takes as endless.
    if (milliseconds > 0) Add(Kind::Pulse, milliseconds);
}

void Vibration::VibrateDefault() {
    Add(Kind::Default, defaultMilliseconds);
}

void Vibration::Peek() {
    Add(Kind::Peek, peekMilliseconds);
}

void Vibration::Cancel() {
    Add(Kind::Cancel, 0);
}

std::vector<Vibration::Record> Vibration::TakeRecords() {
    std::vector<Record> taken;
    // The swap hands over the records and leaves the shared list empty in one step.
    taken.swap(GetState().records);
    return taken;
}

}  // namespace vorn
