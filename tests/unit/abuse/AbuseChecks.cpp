#include "abuse/AbuseChecks.h"

#include <fmt/format.h>

#include <set>

#include "creatures/CharacterController.h"
#include "creatures/CharacterManager.h"
#include "engine/scene/SceneManager.h"
#include "game/GameManager.h"
#include "level/MapManager.h"
#include "level/MovableBoxBlock.h"
#include "platform/Log.h"
#include "userdata/UserManager.h"

namespace vorn {
namespace {

// The top Vorn of the stack a Vorn belongs to: Vorns of one stack may share cells.
const CharacterController* StackRoot(const CharacterController* vorn,
                                     const std::map<const CharacterController*, const CharacterController*>& below) {
    for (int guard = 0; guard < 64; ++guard) {
        auto it = below.find(vorn);
        if (it == below.end()) return vorn;
        vorn = it->second;
    }
    return vorn;
}

// The level as the faults report it: its number and state, and every Vorn's cells.
std::string Describe(GameManager& game) {
    std::string text = fmt::format("level {}, {}, Vorns", game.runtimeLevel ? game.runtimeLevel->levelNumber : 0,
                                   records::EnumName(game.gameState));
    for (const CharacterController* vorn : game.characterManager->characters) {
        if (!vorn) continue;
        text += fmt::format(" {}{}[", records::EnumName(vorn->GetColorType()), vorn->IsDone() ? " done" : "");
        for (Int2 c : vorn->GetCells()) text += fmt::format(" {},{}", c.x, c.y);
        text += " ]";
    }
    return text;
}

}  // namespace

AbuseChecks::AbuseChecks() {
    sink = log::AddSink([this](log::Level level, std::string_view line) {
        if (level == log::Level::Error) pendingErrors.emplace_back(line);
    });
}

AbuseChecks::~AbuseChecks() {
    log::RemoveSink(sink);
}

void AbuseChecks::Fault(const std::string& kind, const std::string& detail) {
    if (seen[kind]++ == 0 && faults.size() < 20)
        faults.push_back(fmt::format("frame {}: {}: {}", frames, kind, detail));
}

void AbuseChecks::AfterFrame(double seconds) {
    ++frames;
    for (const std::string& line : pendingErrors)
        if (errorsAreFaults) Fault("error logged", line);
    pendingErrors.clear();
    CheckBoard(seconds);
    CheckBalances();
}

void AbuseChecks::CheckBoard(double seconds) {
    GameManager* game = GameManager::Instance;
    if (!game || SceneManager::Instance().ActiveName() != "Game" || !game->mapManager || !game->characterManager) {
        emptyBusy.clear();
        return;
    }
    MapManager& board = *game->mapManager;
    const Int2 size = board.GetMapSize();
    const std::vector<CharacterController*>& vorns = game->characterManager->characters;

    // A layer of a stack lies in the cells of the Vorn above it.
    std::map<const CharacterController*, const CharacterController*> below;
    for (const CharacterController* vorn : vorns)
        if (vorn && vorn->stackedCharacter) below[vorn->stackedCharacter] = vorn;

    std::map<std::pair<int, int>, const CharacterController*> owner;
    std::set<std::pair<int, int>> occupied;
    for (const CharacterController* vorn : vorns) {
        if (!vorn || vorn->IsDone()) continue;
        std::set<std::pair<int, int>> own;
        for (Int2 cell : vorn->GetCells()) {
            std::pair<int, int> key{cell.x, cell.y};
            if (!own.insert(key).second) continue;  // a Vorn going into its hole folds onto one cell
            occupied.insert(key);
            auto [it, fresh] = owner.emplace(key, vorn);
            if (fresh || StackRoot(it->second, below) == StackRoot(vorn, below)) continue;
            Fault("two Vorns share a cell", fmt::format("({}, {}) holds a {} and a {} Vorn; {}", cell.x, cell.y,
                                                        records::EnumName(it->second->GetColorType()),
                                                        records::EnumName(vorn->GetColorType()), Describe(*game)));
        }
    }
    // A moving Vorn holds the cells of its route ahead of it, and a box on the move its new cells: only a board
    // at rest in play shows what stays.
    bool moving = game->characterManager->IsAnyMoving();
    for (MovableBoxBlock* box : board.GetObject().GetAllInChildren<MovableBoxBlock>())
        if (box->movableState) {
            for (Int2 cell : box->movableList) occupied.insert({cell.x, cell.y});
            moving = moving || box->dragging || box->isMoving;
        }

    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            std::pair<int, int> key{x, y};
            if (board.GetCellType(Int2{x, y}) != CellType::Busy || occupied.count(key)) {
                emptyBusy.erase(key);
                continue;
            }
            // A step cut short by a page or lost focus ends when play goes on: only time in play counts.
            double& empty = emptyBusy[key];
            if (game->IsGameAvailable() && !moving) empty += seconds;
            if (empty > busyGraceSeconds)
                Fault("a cell stays busy under nothing",
                      fmt::format("({}, {}) for {:.1f} s; {}", x, y, empty, Describe(*game)));
        }
}

void AbuseChecks::CheckBalances() {
    if (!UserManager::Exists()) return;
    std::shared_ptr<const UserData> data = UserManager::Instance().GetUserData();
    if (!data) return;
    for (const Currency& c : data->currencyData.currencies)
        if (c.amount < 0) Fault("a balance below zero", fmt::format("{} {}", records::EnumName(c.type), c.amount));
    for (const PowerUpData& p : data->unlockedData.unlockedPowerUps)
        if (p.amount < 0) Fault("a balance below zero", fmt::format("{} {}", records::EnumName(p.type), p.amount));
    for (const BoosterData& b : data->unlockedData.unlockedBooster)
        if (b.amount < 0) Fault("a balance below zero", fmt::format("{} {}", records::EnumName(b.type), b.amount));
    const BattlePassData& pass = data->battlePassData;
    if (pass.totalKey < 0 || pass.currentKey < 0)
        Fault("a balance below zero", fmt::format("keys {} / {}", pass.totalKey, pass.currentKey));
}

}  // namespace vorn
