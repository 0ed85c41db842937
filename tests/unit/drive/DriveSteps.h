#pragma once
// The steps that tests take through the headless player, and what they read back from its state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "drive/Driver.h"

namespace vorn {

// Runs one command; a refused one fails the test, naming the controls that were in reach.
inline nlohmann::json Do(Driver& driver, const std::string& command) {
    nlohmann::json reply = driver.Execute(command);
    EXPECT_TRUE(reply["ok"].get<bool>()) << command << ": " << reply.dump() << "\n"
                                         << driver.State()["controls"].dump();
    return reply;
}

// Starts the game and lets its menu settle.
inline void ToMenu(Driver& driver) {
    Do(driver, "until scene Menu");
    Do(driver, "wait 1");
}

// Taps a control, then lets what it opens settle for `seconds`.
inline void Tap(Driver& driver, const std::string& control, const std::string& seconds = "1") {
    Do(driver, "tap " + control);
    Do(driver, "wait " + seconds);
}

// Whether a visible text holds `text`.
inline bool Shows(const nlohmann::json& state, const std::string& text) {
    for (const auto& shown : state["texts"])
        if (shown.get<std::string>().find(text) != std::string::npos) return true;
    return false;
}

// Pictures for looking at, when asked for: VORN_SHOTS names their folder.
inline void Shot(Driver& driver, const std::string& name) {
    if (const char* folder = std::getenv("VORN_SHOTS")) Do(driver, std::string("shot ") + folder + "/" + name + ".png");
}

}  // namespace vorn
