/*
 * Plays the game through the Driver as a restless player would, with seeded random acts, while
 * checks run after each frame. Play() looks at where the game is, rolls an act and carries it out,
 * until enough frames have passed. Most acts are text commands sent through Do(); some run frames
 * of uneven length directly. Where a drag should hit something, the live managers are read for
 * cells and screen positions. BackToPlayableLevel() is the purposeful part: it taps its way from
 * any screen to a level, and failing at that counts as a fault.
 */
#include "abuse/RandomPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "creatures/CharacterController.h"
#include "creatures/CharacterManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "game/GameManager.h"
#include "level/MapManager.h"
#include "ui/LoadingController.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// Null unless the Game scene is active and its managers exist. Callers ask again each time instead
// of keeping the pointer, because a command may have changed the scene.
GameManager* InGame() {
    GameManager* game = GameManager::Instance;
    return game && game->mapManager && game->characterManager && game->mainCamera &&
                   SceneManager::Instance().ActiveName() == "Game"
               ? game
               : nullptr;
}

std::string CellText(Int2 c) {
    return fmt::format("{},{}", c.x, c.y);
}

// Takes the whole state reply, not just its userData. A player without a Heart entry counts as
// having none.
int Hearts(const nlohmann::json& state) {
    for (const auto& currency : state["userData"]["currencyData"]["currencies"])
        if (currency["type"] == "Heart") return currency["amount"];
    return 0;
}

}  // namespace

RandomPlayer::RandomPlayer(Driver& player, std::uint64_t seed)
    : driver(player), random(seed), trace(std::getenv("VORN_ABUSE_TRACE") != nullptr) {
    // The hook holds a pointer to this player, so the player must stay where it is while the hook
    // is set.
    driver.afterFrame = [this](double seconds) { checks.AfterFrame(seconds); };
}

RandomPlayer::~RandomPlayer() {
    // Without this the driver would call into a destroyed player on its next frame. The driver
    // must therefore outlive the player, as it does when it is declared first.
    driver.afterFrame = nullptr;
}

// Both ends are included, so an index needs size - 1 as its upper end.
int RandomPlayer::Uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

double RandomPlayer::Real(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

bool RandomPlayer::Chance(double p) {
    return Real(0, 1) < p;
}

// Commands go through here so that a trace shows them in order, with the frame and the first 200
// characters of the reply.
nlohmann::json RandomPlayer::Do(const std::string& command) {
    nlohmann::json reply = driver.Execute(command);  // a refused command changes nothing; the player goes on
    if (trace)
        std::fprintf(stderr, "[abuse %ld] %s -> %s\n", Frames(), command.c_str(), reply.dump().substr(0, 200).c_str());
    return reply;
}

// Reaches 20 pixels past each edge, so touches outside the screen are tried too.
std::string RandomPlayer::RandomPoint() {
    return fmt::format("{:.1f},{:.1f}", Real(-20, Screen::width + 20), Real(-20, Screen::height + 20));
}

// In pixels from the top left, a little off the cell's centre as a finger would be.
std::string RandomPlayer::PointOfCell(Int2 cell) {
    GameManager* game = InGame();
    // Also covers a cell that is off the board or a level that has gone since the cell was chosen.
    if (!game || !game->mapManager->IsValidMap(cell)) return RandomPoint();
    Vector2 at = game->mainCamera->WorldToScreen(game->mapManager->WorldOfCellIndex(cell.x, cell.y));
    // The camera's y runs upwards and the command's runs downwards. On a screen 1000 high, a cell
    // at y 300 is touched at 700, give or take 8.
    return fmt::format("{:.1f},{:.1f}", at.x + Real(-8, 8), Screen::height - at.y + Real(-8, 8));
}

std::vector<Int2> RandomPlayer::VornEnds() {
    std::vector<Int2> ends;
    GameManager* game = InGame();
    if (!game) return ends;
    for (const CharacterController* vorn : game->characterManager->characters) {
        // Those that are done are skipped, as there is nothing left to drag.
        if (!vorn || vorn->IsDone()) continue;
        std::vector<Int2> cells = vorn->GetCells();
        if (cells.empty()) continue;
        // Both ends go in, first and last cell. One of a single cell puts the same cell in twice,
        // which does no harm to a random choice.
        ends.push_back(cells.front());
        ends.push_back(cells.back());
    }
    return ends;
}

Int2 RandomPlayer::BoardSize() {
    GameManager* game = InGame();
    // A width of 0 tells the caller that there is no board.
    return game ? game->mapManager->GetMapSize() : Int2{0, 0};
}

void RandomPlayer::TapControl(bool twice) {
    nlohmann::json state = driver.State();
    const nlohmann::json& controls = state["controls"];
    if (controls.empty()) return TapPoint(twice);
    // Starts from an even choice. Back and Play, where shown, then each get a chance of 0.2 to
    // replace it; Play is tried last and wins when both come up.
    std::string name = controls[Uniform(0, static_cast<int>(controls.size()) - 1)];
    // A player leaves a page and starts a level more often than any one of a page's many buttons.
    for (const char* likely : {"Back", "Play"})
        if (std::find(controls.begin(), controls.end(), likely) != controls.end() && Chance(0.2)) name = likely;
    ++acts[twice ? "double tap on a control" : "tap on a control"];
    Do("tap " + name);
    // Sent even if the first tap has already taken the control away.
    if (twice) Do("tap " + name);
}

void RandomPlayer::TapPoint(bool twice) {
    ++acts[twice ? "double tap on a point" : "tap on a point"];
    // One point for the whole act, so a double tap hits the same place twice.
    const std::string at = RandomPoint();
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
        Do("down " + at);
        if (Chance(0.5)) Do("move " + at);
        Do("up");
    }
}

void RandomPlayer::DragVorn() {
    const Int2 size = BoardSize();
    // Needed before the random cells below: with a width of 0 the range 0 to -1 would be invalid.
    if (size.x == 0) return TapPoint(false);
    ++acts["drag of a Vorn"];
    std::vector<Int2> ends = VornEnds();
    // Four drags in five start at an end that can be pulled, the others at a random cell that may
    // well be empty.
    Int2 at = !ends.empty() && Chance(0.8) ? ends[Uniform(0, static_cast<int>(ends.size()) - 1)]
                                           : Int2{Uniform(0, size.x - 1), Uniform(0, size.y - 1)};
    std::string command = "drag " + CellText(at);
    // With 0 steps the command names just the starting cell.
    const int steps = Uniform(0, 8);
    for (int i = 0; i < steps; ++i) {
        if (Chance(0.15)) {
            at = {Uniform(0, size.x - 1), Uniform(0, size.y - 1)};  // a long glide
        } else {
            static constexpr Int2 kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            const Int2 step = kSteps[Uniform(0, 3)];
            // Held to the board: on one 5 cells wide, a step right from x = 4 gives 4 again, so
            // the same cell is named twice.
            at = {std::clamp(at.x + step.x, 0, size.x - 1), std::clamp(at.y + step.y, 0, size.y - 1)};
        }
        command += " " + CellText(at);
    }
    Do(command);
}

void RandomPlayer::WildDrag() {
    ++acts["wild drag"];
    std::vector<Int2> ends = VornEnds();
    // Unlike DragVorn, this sends separate down, move and up commands at pixel positions, so the
    // path is not bound to cells.
    Do("down " + (!ends.empty() && Chance(0.6) ? PointOfCell(ends[Uniform(0, static_cast<int>(ends.size()) - 1)])
                                               : RandomPoint()));
    const int moves = Uniform(1, 40);
    for (int i = 0; i < moves; ++i) Do("move " + RandomPoint());
    Do("up");
}

void RandomPlayer::InterruptedDrag() {
    std::vector<Int2> ends = VornEnds();
    // Also the way out when no level is on, so below this line there is a board.
    if (ends.empty()) return WildDrag();
    ++acts["interrupted drag"];
    Int2 at = ends[Uniform(0, static_cast<int>(ends.size()) - 1)];
    // Read before the first command, while the ends just found still prove that there is a board;
    // std::clamp needs an upper bound not below the lower one.
    const Int2 size = BoardSize();
    Do("down " + PointOfCell(at));
    for (int i = Uniform(1, 5); i > 0; --i) {
        // Each axis moves by -1, 0 or 1, so the finger may also go diagonally or stay.
        at = {std::clamp(at.x + Uniform(-1, 1), 0, size.x - 1), std::clamp(at.y + Uniform(-1, 1), 0, size.y - 1)};
        Do("move " + PointOfCell(at));
        for (int f = Uniform(0, 6); f > 0; --f) driver.RunFrame(Real(0.002, 0.1));
    }
    // With the finger still down, one of four things happens, equally likely: focus is lost, the
    // clock jumps up to two hours either way, ads are switched, or many frames simply pass.
    switch (Uniform(0, 3)) {
        case 0:
            Do("focus off");
            for (int f = Uniform(0, 30); f > 0; --f) driver.RunFrame(Real(0.002, 0.1));
            Do("focus on");
            break;
        case 1:
            Do(fmt::format("skip {}", Uniform(-7200, 7200)));
            break;
        case 2:
            Do(adsOn ? "ads off" : "ads on");
            // Remembers the last switch sent, so that the next one changes something.
            adsOn = !adsOn;
            break;
        default:
            for (int f = Uniform(10, 200); f > 0; --f) driver.RunFrame(Real(0.002, 0.1));
            break;
    }
    if (Chance(0.5)) Do("move " + RandomPoint());
    // Comes after each of the four cases, so no press is carried over into the next act.
    Do("up");
}

void RandomPlayer::FocusAway() {
    ++acts["focus lost and regained"];
    Do("focus off");
    for (int f = Uniform(0, 120); f > 0; --f) driver.RunFrame(Real(0.002, 0.1));
    // Sometimes up to three hours pass while the game is in the background, as when a player comes
    // back later.
    if (Chance(0.3)) Do(fmt::format("skip {}", Uniform(0, 3 * 3600)));
    Do("focus on");
}

void RandomPlayer::ClockJump() {
    ++acts["clock jump"];
    static constexpr int kScales[] = {60, 3600, 86400, 10 * 86400};
    // The scale is drawn first, so jumps within a minute are as likely as jumps within ten days. A
    // single even range would hardly ever give a short one.
    const int scale = kScales[Uniform(0, 3)];
    Do(fmt::format("skip {}", Uniform(-scale, scale)));
    // One frame, so the game meets the new time before the next act.
    driver.RunFrame(Real(0.002, 0.1));
}

void RandomPlayer::UnevenWait() {
    ++acts["uneven frames"];
    // One frame in ten is put at the longest length, 0.1 s, which the even draw would almost never
    // hit exactly.
    for (int f = Uniform(1, 400); f > 0; --f) driver.RunFrame(Chance(0.1) ? 0.1 : Real(0.002, 0.1));
}

void RandomPlayer::Play(long frames) {
    // A lower limit: the last act is finished, so somewhat more frames may run.
    const long end = Frames() + frames;
    long lastInLevel = Frames();
    while (Frames() < end) {
        const bool inGame = InGame() != nullptr;
        if (inGame) lastInLevel = Frames();
        if (!inGame && AllLevelsWon() && SceneManager::Instance().ActiveName() == "Menu") return;  // nothing left
        // A player who wanders the menus for long goes back to play.
        if (!inGame && Frames() - lastInLevel > 20000) {
            std::string why;
            if (!BackToPlayableLevel(why)) checks.Fault("no way back to a playable level", why);
            // Reset even when the way back failed, so the next try comes after another 20000
            // frames and not at once.
            lastInLevel = Frames();
            continue;
        }
        // One roll decides the act. The limits add up, so a branch's share is its limit less the
        // one before: in play, "roll < 58" after "roll < 52" is 6 in 100.
        const int roll = Uniform(0, 99);
        // A drag on a covered or paused board only waits for a board that cannot move.
        if (inGame && !InPlayableLevel() && roll < 86) {
            // Rolls of 86 and more pass on to the next branch, where they end in UnevenWait() as
            // well. A board that cannot be played thus gets half taps and half waiting.
            if (roll < 50)
                TapControl(false);
            else
                UnevenWait();  // the level's opening, a banner or a result on its way
        } else if (inGame) {
            if (roll < 40)
                DragVorn();
            else if (roll < 48)
                TapControl(false);
            else if (roll < 52)
                TapControl(true);
            else if (roll < 58)
                TapPoint(Chance(0.4));
            else if (roll < 66)
                WildDrag();
            else if (roll < 72)
                InterruptedDrag();
            else if (roll < 76)
                FocusAway();
            else if (roll < 80)
                ClockJump();
            else if (roll < 83) {
                ++acts["ads switched"];
                Do(adsOn ? "ads off" : "ads on");
                adsOn = !adsOn;
            } else if (roll < 86) {
                ++acts["recorded solution"];
                // Wins now and then, which random drags would seldom do, so the play also reaches
                // what comes after a win.
                Do("solve");
            } else
                UnevenWait();
        } else {
            // Outside a level there is nothing to drag, so taps on controls take the largest
            // share.
            if (roll < 45)
                TapControl(false);
            else if (roll < 50)
                TapControl(true);
            else if (roll < 60)
                TapPoint(Chance(0.3));
            else if (roll < 64)
                WildDrag();
            else if (roll < 69)
                FocusAway();
            else if (roll < 75)
                ClockJump();
            else if (roll < 78) {
                ++acts["ads switched"];
                Do(adsOn ? "ads off" : "ads on");
                adsOn = !adsOn;
            } else
                UnevenWait();
        }
    }
}

bool RandomPlayer::InPlayableLevel() {
    GameManager* game = InGame();
    // Instance() is asked for just when Exists() says there is one. A loading screen still on show
    // covers the board, so the level does not count as playable yet.
    LoadingController* loading = LoadingController::Exists() ? LoadingController::Instance() : nullptr;
    return game && game->IsGameAvailable() && !(loading && loading->IsShown());
}

bool RandomPlayer::AllLevelsWon() {
    UserManager& user = UserManager::Instance();
    // Looks up the data of the level the player has reached. No data there means that the last
    // level is behind the player.
    std::shared_ptr<const LevelData> next = user.GetLevel(user.GetLevel());
    return !next || !next->level;
}

bool RandomPlayer::BackToPlayableLevel(std::string& why) {
    // The controls a player looking for a level taps first, in this order; anything else at random.
    static const std::vector<std::string> kWanted = {"CloseAd", "CollectCoin", "Collect", "Claim",  "Done",
                                                     "OK",      "Confirm",     "Play",    "Replay", "Exit",
                                                     "Leave",   "LeaveGame",   "Back",    "Close",  "HideInfo"};
    // Ends a press or a loss of focus that may be left from before, either of which could keep
    // taps from working.
    Do("up");
    Do("focus on");
    std::string last;
    // A limit instead of waiting for ever: 150 rounds of at least 0.2 s each are some 30 s of
    // play.
    for (int round = 0; round < 150; ++round) {
        if (InPlayableLevel()) return true;
        nlohmann::json state = driver.State();
        // Having no level left is a proper end too, so it counts as success.
        if (state["scene"] == "Menu" && state["page"] == "Menu" && AllLevelsWon()) {
            ++acts["every level won: the menu says coming soon"];
            return true;
        }
        // Kept from each round, so that a failure can tell on which screen the player was stuck.
        last = fmt::format("scene {}, page {}, state {}, controls {}", state["scene"].get<std::string>(),
                           state["page"].get<std::string>(), state.value("gameState", ""), state["controls"].dump());
        std::vector<std::string> controls = state["controls"];
        // Goes by the order of kWanted, not by the order on the screen: with Back and CollectCoin
        // both shown, CollectCoin is tapped.
        auto wanted = std::find_if(kWanted.begin(), kWanted.end(), [&](const std::string& name) {
            return std::find(controls.begin(), controls.end(), name) != controls.end();
        });
        if (state["scene"] == "Menu" && Hearts(state) == 0 && round % 3 == 2) {
            // Every third round, so the rounds between can still close a page or tap something
            // else.
            Do("skip 1800");  // out of hearts, the player comes back later
            driver.RunSeconds(1);
        } else if (wanted != kWanted.end() && (round < 100 || Chance(0.5))) {
            // From round 100 on the wanted control is passed over half the time for a random one,
            // which breaks a circle such as Play and Back leading to each other.
            Do("tap " + *wanted);
        } else if (!controls.empty()) {
            Do("tap " + controls[Uniform(0, static_cast<int>(controls.size()) - 1)]);
        }
        // Gives the tap time to take effect before the screen is looked at again.
        driver.RunSeconds(0.2);
    }
    why = last;
    return false;
}

}  // namespace vorn
