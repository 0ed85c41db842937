// kit-gallery OUT.png [fa-IR|en] [ad | PAGE]: draws the interface kit's pieces on one screen, off screen, and saves it.
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/Scenes.h"
#include "core/LocalizeSetting.h"
#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/GameManager.h"
#include "game/pages/GamePages.h"
#include "game/pages/GameUIController.h"
#include "platform/PreferenceStore.h"
#include "services/ads/TestAdView.h"
#include "ui/kit/Kit.h"
#include "userdata/UserManager.h"

using namespace vorn;

namespace {

class GalleryPage : public Page {
  public:
    void SetPageEvents() override {}
    void SetPageProperty() override {}
    void ShowPage(const PageData&) override {}
    void HidePage(const PageData&) override {}
};

void Build(Scene& scene) {
    Object& canvasObject = scene.CreateObject("Canvas");
    canvasObject.Layout();
    canvasObject.Add<Canvas>();
    Object& sky = kit::Element(canvasObject, "Sky", {1080, 1920});
    sky.Stretch();
    sky.Add<Image>().sprite = "art/backdrop/dusk.svg";

    Object& top = kit::Row(canvasObject, "Top", {1040, 130}, 24);
    top.Layout().anchorMin = top.Layout().anchorMax = {0.5f, 1};
    top.Layout().anchoredPosition = {0, -100};
    kit::Counter(top, "Coins", "coin", "Shop").value.SetText("690");
    kit::Counter(top, "Hearts", "heart", "BuyHeart").value.SetText("18m");
    kit::RoundButton(top, "Setting", kit::Tone::Blue, "gear", 120);

    Object& root = canvasObject.AddChild("Gallery");
    root.SetActive(false);
    GalleryPage& page = root.Add<GalleryPage>();
    kit::PopUpParts parts = kit::PopUpFrame(page, "Gallery", "LOG_VIEWER_TITLE", true, 940);
    Object& body = parts.body;
    Object& rewards = kit::Row(body, "Rewards", {800, 270}, 24);
    kit::RewardCard(rewards, "rewards/coin-pile", "+40");
    kit::RewardCard(rewards, "rewards/heart-pack", "x3");
    kit::RewardCard(rewards, "rewards/chest", "24h");
    kit::Paragraph(body, "LOG_VIEWER_CAPTION");
    kit::BarRef bar = kit::Bar(body, "Progress", {640, 70});
    bar.fill.GetObject().Layout().anchorMax = {0.6f, 1};
    bar.caption.SetText("3/5");
    Object& buttons = kit::Row(body, "Buttons", {800, 160}, 24);
    kit::IconTextButton(buttons, "WatchAd", kit::Tone::Purple, "icons/video-ad", "80", {360, 150});
    kit::WideButton(buttons, "Claim", kit::Tone::Green, "CLOSE", {360, 150});
    Object& small = kit::Row(body, "Small", {800, 150}, 30);
    for (kit::Tone tone : {kit::Tone::Orange, kit::Tone::Blue, kit::Tone::Red, kit::Tone::White})
        kit::SquareButton(small, "Tone", tone, "star", 130);
    kit::Badge(small.Child(0), "3");
    root.SetActive(true);
    page.SetPageEffect(false);
    root.Child(0).SetActive(true);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kit-gallery OUT.png [fa-IR|en]\n");
        return 2;
    }
    assets::SetFolders({VORN_ASSETS_DIR});
    Engine engine;
    Engine::Options options;
    options.window = false;
    options.sound = false;
    std::string error;
    if (!engine.Init(options, error) ||
        !LocalizeSetting::InitService(std::string(VORN_ASSETS_DIR) + "/text", argc > 2 ? argv[2] : "fa", error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    SceneManager::Instance().Register("Gallery", Build);
    SceneManager::Instance().Load("Gallery");
    if (argc > 3 && std::string(argv[3]) == "ad") {
        TestAdView::Shared().Show("rewarded", nullptr, [](bool) {});
    } else if (argc > 3) {
        // A page's template over the gallery, opened without its effect.
        // PAGE[:VIEW]: "Result:win", "Result:lose", "Result:feature" pick the result page's view; "GameUI" is the
        // in-level page, with "GameUI:hard", ":banner", ":freeze" or ":gift" showing one of its panels.
        Object* canvas = SceneManager::Instance().Active()->FindObject("Canvas");
        std::string name = argv[3], view;
        if (auto colon = name.find(':'); colon != std::string::npos) view = name.substr(colon + 1), name.resize(colon);
        RegisterScenes();
        RegisterGamePages();
        // The pages read the player's state: a first run's, in a store of its own that is thrown away.
        std::filesystem::path folder = std::filesystem::temp_directory_path() / "kit-gallery-store";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        static auto store = std::make_unique<PreferenceStore>(folder / "preferences.db");
        UserManager::Instance().UseSaveStore(*store, {"galleryprivatekeyofsample27",
                                                      {"salt-zero", "salt-one1", "salt-two22", "salt-three",
                                                       "salt-four4", "salt-five55", "salt-six666", "salt-seven7"}});
        UserManager::Instance().CreateUserData();
        // Thirty levels, levels 20 and 30 bringing a new board feature; the player has just won level 24 (or
        // 29 for the view of a new feature).
        auto levels = std::make_shared<Levels>();
        for (int n = 1; n <= 30; ++n) {
            auto level = std::make_shared<Level>();
            level->levelNumber = n;
            level->levelTime = 102;
            level->unlockFeature = n == 20 ? Feature::FrozenHole : n == 30 ? Feature::SlidingGate : Feature::None;
            levels->levels.push_back({n, level});
        }
        UserDataHub::ReplaceLevels(levels);
        int played = view == "feature" ? 29 : 24;
        UserManager::Instance().SaveLevel(played + 1);
        UserManager::Instance().SaveRuntimeLevel(played);
        GameManager& game = SceneManager::Instance().Active()->CreateObject("GameManager").Add<GameManager>();
        game.runtimeLevel = levels->levels[played - 1].level;
        game.gameTime = game.runtimeLevel->levelTime;
        bool full = name == GameUIController::name;
        if (Object* made = templates::Instantiate((full ? "Pages/" : "PopUps/") + name, canvas)) {
            Page* page = made->Get<Page>();
            if (page) page->SetPageEffect(false);
            made->Child(0).SetActive(true);
            canvas->FindChild("Gallery")->SetActive(false);
            canvas->FindChild("Top")->SetActive(false);
            if (full) {
                auto* ui = static_cast<GameUIController*>(page);
                Level level = *game.runtimeLevel;
                level.levelDifficulty = view == "hard" ? LevelDifficulty::Hard : LevelDifficulty::Easy;
                ui->Init(level);
                ui->StartCoroutine(ui->SetLevelDifficultyState(level));
                if (view == "banner") ui->SetUnlockedDescription(true, "SLIDINGGATE_DESCRIPTION_UNLOCKED");
                if (view == "freeze") {
                    game.isTimeFreezing = true;
                    game.freezingTime = 10;
                    ui->SetTimeFreezerPowerUpState(true);
                }
                if (view == "gift") ui->StartCoroutine(ui->SetAdventurerGift(std::nullopt, true));
            } else if (page && !view.empty()) {
                page->ShowPage(view != "lose");
            }
        }
    }
    // Long enough for a page's opening tweens (the result's bar, the new feature's panel).
    int frames = argc > 3 && std::string(argv[3]).ends_with(":gift") ? 30 : 75;
    for (int i = 0; i < frames; ++i) engine.RunFrame(1.0 / 60, false);
    SDL_Surface* shot = engine.Capture();
    int saved = shot ? IMG_SavePNG(shot, argv[1]) : -1;
    if (shot) SDL_FreeSurface(shot);
    return saved == 0 ? 0 : 1;
}
