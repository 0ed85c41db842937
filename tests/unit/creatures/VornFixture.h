#pragma once
// A level scene for the Vorns: the board fixture's camera and board, a roster, a level controller whose state is
// set to Available by hand (its Init is not run), a page manager showing "GameUI", and a player store in a
// temporary folder. Drags go through the real pointer, cell by cell, at a chosen frame rate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "creatures/CharacterController.h"
#include "creatures/CharacterManager.h"
#include "creatures/Segment.h"
#include "game/GameManager.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"
#include "platform/Vibration.h"
#include "ui/Page.h"
#include "ui/PageManager.h"
#include "unit/level/BoardFixture.h"
#include "unit/platform/TempFolder.h"
#include "unit/userdata/UserDataFixture.h"

namespace vorn {

class LevelPage : public Page {
  public:
    void ShowPage(const PageData&) override {}
};

class VornFixture : public BoardFixture {
  protected:
    void SetUp() override {
        // The level's end writes statistics and analytics: into this test's folder, never the player's.
        DataFolder::Set(temp.Path());
        BoardFixture::SetUp();
        GameRandom().Seed(3);
        UserManager::Destroy();
        store = std::make_unique<PreferenceStore>(temp.Path() / "preferences.db");
        UserManager::Instance().UseSaveStore(*store, TestSaveConfigs());
        UserManager::Instance().CreateUserData();
        Scene& scene = *SceneManager::Instance().Active();
        pages = &canvasObject->Add<PageManager>();
        PageManager::Instance = pages;
        Object& pageObject = MakeRect(*canvasObject, "GameUI", {1080, 1920});
        LevelPage& page = pageObject.Add<LevelPage>();
        page.pageName = "GameUI";
        page.pageType = PageType::FullPage;
        page.isActivated = true;
        pages->pageList.push_back(&page);
        pages->activePage = &page;
        Object& game = scene.CreateObject("GameManager");
        level = &game.Add<GameManager>();
        GameManager::Instance = level;
        roster = &scene.CreateObject("CharacterManager").Add<CharacterManager>();
        level->mainCamera = camera;
        level->mapManager = board;
        level->characterManager = roster;
        character = std::make_shared<Character>(*LoadCharacter());
        Vibration::TakeRecords();
    }
    void TearDown() override {
        GameManager::Instance = nullptr;
        PageManager::Instance = nullptr;
        BoardFixture::TearDown();
        UserManager::Destroy();
        store.reset();
        DataFolder::Set({});
    }

    // Builds the board and its Vorns; `vorns` is a JSON list of level Vorn records.
    // `chains` is a JSON list of level chain records.
    void Play(const std::vector<std::string>& rows, const std::string& legend, const std::string& vorns,
              const std::string& chains = "[]") {
        auto made = MakeLevel(rows, legend);
        std::string error;
        EXPECT_TRUE(records::FromJson(nlohmann::json::parse(vorns), made->characters, &error)) << error;
        EXPECT_TRUE(records::FromJson(nlohmann::json::parse(chains), made->connectedCharacters, &error)) << error;
        made->levelTime = 600;
        level->runtimeLevel = made;
        level->gameTime = made->levelTime;
        level->gameState = GameState::Available;
        board->InitMap(made);
        roster->character = character;
        roster->Init(*made);
    }
    // A Vorn record of this colour on these cells (board indices, head first).
    static std::string Vorn(const std::string& colour, const std::vector<Int2>& cells) {
        std::string positions;
        for (Int2 c : cells) positions += fmt::format("{}[{}, {}]", positions.empty() ? "" : ", ", c.x + 1, c.y + 1);
        return fmt::format(R"({{"normalCharacterValue": {{"colorType": "{}", "positions": [{}]}}}})", colour,
                           positions);
    }

    CharacterController& V(size_t i) { return *roster->characters.at(i); }
    Vector2 Screen(Int2 cell) const { return camera->WorldToScreen(board->WorldOfCellIndex(cell.x, cell.y)); }
    void Step() { Frame(1.0 / fps); }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / fps) Step();
    }
    // Runs frames until no Vorn moves (at most `limit` seconds); false if they never stop.
    bool Settle(double limit = 10) {
        for (double t = 0; t < limit; t += 1.0 / fps) {
            if (!roster->IsAnyMoving()) return true;
            Step();
        }
        return !roster->IsAnyMoving();
    }
    // As the headless player drags: press on the first cell, glide to each next one at `speed` cells a second,
    // rest on each listed cell until the board is still, release, and let the board come to rest.
    void Drag(const std::vector<Int2>& cells, double speed = 10) {
        Vector2 at = Screen(cells.front());
        Input::PointerDown(at);
        Step();
        for (size_t i = 1; i < cells.size(); ++i) {
            const Vector2 from = Screen(cells[i - 1]), to = Screen(cells[i]);
            const float span = glm::length(Vector2(static_cast<float>(cells[i].x - cells[i - 1].x),
                                                   static_cast<float>(cells[i].y - cells[i - 1].y)));
            const int frames = std::max(1, static_cast<int>(std::ceil(span / speed * fps)));
            for (int f = 1; f <= frames; ++f) {
                Input::PointerMove(from + (to - from) * (static_cast<float>(f) / frames));
                Step();
            }
            Settle();
        }
        Input::PointerUp(Screen(cells.back()));
        Step();
        Settle();
        RunFor(0.5);  // holes replaced
    }
    std::vector<Int2> CellsOf(size_t i) { return V(i).GetCells(); }

    double fps = 60;
    TempFolder temp;
    std::unique_ptr<PreferenceStore> store;
    PageManager* pages = nullptr;
    GameManager* level = nullptr;
    CharacterManager* roster = nullptr;
    std::shared_ptr<Character> character;
};

}  // namespace vorn
