#pragma once
// A seeded random player for the headless game: taps on controls and on random points, double taps, drags of
// Vorns, wild and interrupted drags, focus changes, clock jumps both ways, ads on and off, uneven frames. Every
// frame it runs goes through AbuseChecks.
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "abuse/AbuseChecks.h"
#include "drive/Driver.h"

namespace vorn {

class RandomPlayer {
  public:
    RandomPlayer(Driver& driver, std::uint64_t seed);
    ~RandomPlayer();
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    // Random acts until at least `frames` more frames have run, or every level is won.
    void Play(long frames);
    // Plays as a player who wants a level: closes what covers it, starts one, waits for hearts when none are
    // left. False, with what stood in the way, when no level takes input after a bounded effort. Once every
    // level is won the menu's "coming soon" is as far as a player can get, and counts as the way back.
    bool BackToPlayableLevel(std::string& why);
    bool InPlayableLevel();
    // The player's level has no level: the menu offers none to play.
    static bool AllLevelsWon();

    AbuseChecks& Checks() { return checks; }
    long Frames() const { return checks.Frames(); }
    // How often each act ran, for the report.
    const std::map<std::string, long>& Acts() const { return acts; }

  private:
    int Uniform(int low, int high);
    double Real(double low, double high);
    bool Chance(double p);
    nlohmann::json Do(const std::string& command);
    std::string RandomPoint();
    std::string PointOfCell(Int2 cell);
    std::vector<Int2> VornEnds();
    Int2 BoardSize();

    void TapControl(bool twice);
    void TapPoint(bool twice);
    void DragVorn();
    void WildDrag();
    void InterruptedDrag();
    void FocusAway();
    void ClockJump();
    void UnevenWait();

    Driver& driver;
    AbuseChecks checks;
    std::mt19937_64 random;
    std::map<std::string, long> acts;
    bool adsOn = true;
    bool trace = false;  // VORN_ABUSE_TRACE: every command and its reply on standard error
};

}  // namespace vorn
