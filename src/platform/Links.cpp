/*
 * Records requested URLs in one process-wide state, without a lock, then hands them to SDL unless
 * record-only mode is on.
 */
#include "platform/Links.h"

#include <SDL.h>

#include "platform/Log.h"

namespace vorn {
namespace {

struct State {
    bool recordOnly = false;
    std::vector<std::string> opened;
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

bool Links::OpenURL(const std::string& url) {
    State& state = GetState();
    // With 1024 URLs waiting, further ones are still opened but not recorded, until TakeOpened
    // swaps the list for an empty one.
    if (state.opened.size() < 1024) state.opened.push_back(url);
    if (state.recordOnly) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::Error("Links - OpenURL - Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

void Links::SetRecordOnly(bool recordOnly) {
    GetState().recordOnly = recordOnly;
}

std::vector<std::string> Links::TakeOpened() {
    std::vector<std::string> taken;
    taken.swap(GetState().opened);
    return taken;
}

}  // namespace vorn
