// kit-gallery [--size WxH] OUT.png [fa-IR|en] [ad | PAGE[:VIEW]]: draws the interface kit's pieces on one screen, or
// one page's template, off screen, and saves it. The screen is 540x960 unless --size says otherwise.
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
#include "ui/PageManager.h"
#include "ui/kit/Kit.h"
#include "userdata/UserManager.h"

using namespace vorn;

namespace {

class GalleryPage : public Page {
  public:
    void ShowPage(const PageData&) override {}
};

void Build(Scene& scene) {
    Object& canvasObject = scene.CreateObject("Canvas");
    canvasObject.Layout();
    Canvas& canvas = canvasObject.Add<Canvas>();
    // A page manager, as every scene of the game has, so that pages set themselves up as they do there.
    canvasObject.Add<PageManager>().canvas = &canvas;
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
    kit::Paragraph(body, "UPDATE_DESCRIPTION");  // a text with nothing to fill in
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
    Engine::Options options;
    options.window = false;
    options.sound = false;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2 || options.width < 16 ||
                options.height < 16) {
                std::fprintf(stderr, "--size: expected WIDTHxHEIGHT, such as 540x960\n");
                return 2;
            }
        } else {
            args.push_back(arg);
        }
    }
    if (args.empty()) {
        std::fprintf(stderr, "usage: kit-gallery [--size WxH] OUT.png [fa-IR|en] [ad | PAGE[:VIEW]]\n");
        return 2;
    }
    const std::string out = args[0], language = args.size() > 1 ? args[1] : "fa",
                      shown = args.size() > 2 ? args[2] : "";
    assets::SetFolders({VORN_ASSETS_DIR});
    Engine engine;
    std::string error;
    if (!engine.Init(options, error) ||
        !LocalizeSetting::InitService(std::string(VORN_ASSETS_DIR) + "/text", language, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    SceneManager::Instance().Register("Gallery", Build);
    SceneManager::Instance().Load("Gallery");
    std::filesystem::path folder;  // the throw-away store of a page's picture
    std::function<void()> showing;
    constexpr int setUpFrames = 5;  // a page sets itself up within its first 0.04 s
    if (shown == "ad") {
        TestAdView::Shared().Show("rewarded", nullptr, [](bool) {});
    } else if (!shown.empty()) {
        // A page's template over the gallery, opened without its effect.
        // PAGE[:VIEW]: "Result:win", "Result:lose", "Result:feature" pick the result page's view; "GameUI" is the
        // in-level page, with "GameUI:hard", ":banner", ":freeze" or ":gift" showing one of its panels.
        Object* canvas = SceneManager::Instance().Active()->FindObject("Canvas");
        std::string name = shown, view;
        if (auto colon = name.find(':'); colon != std::string::npos) view = name.substr(colon + 1), name.resize(colon);
        RegisterScenes();
        RegisterGamePages();
        // The pages read the player's state: a first run's, in a store of its own that is thrown away.
        // Named after the process, so that several galleries may run side by side.
        folder = std::filesystem::temp_directory_path() / ("kit-gallery-store-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        static auto store = std::make_unique<PreferenceStore>(folder / "preferences.db");
        UserManager::Instance().UseSaveStore(*store, {"galleryprivatekeyofsample27",
                                                      {"salt-zero", "salt-one1", "salt-two22", "salt-three",
                                                       "salt-four4", "salt-five55", "salt-six666", "salt-seven7"}});
        UserManager::Instance().CreateUserData();
        UserManager::Instance().SaveLanguage(language == "en" ? "en" : "fa-IR");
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
        const std::string path = (full || !templates::Has("PopUps/" + name) ? "Pages/" : "PopUps/") + name;
        if (!templates::Has(path)) {
            std::fprintf(stderr, "kit-gallery: no page template named %s\n", name.c_str());
            return 1;
        }
        if (Object* made = templates::Instantiate(path, canvas)) {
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
                // Shown once the page has set itself up, as when the page manager opens it.
                const bool data = view != "lose";
                showing = [page, data] { page->ShowPage(data); };
            }
        }
    }
    // Long enough for a page's opening tweens (the result's bar, the new feature's panel).
    int frames = shown.ends_with(":gift") ? 30 : 75;
    for (int i = 0; i < frames; ++i) {
        if (i == setUpFrames && showing) showing();
        engine.RunFrame(1.0 / 60, false);
    }
    SDL_Surface* shot = engine.Capture();
    int saved = shot ? IMG_SavePNG(shot, out.c_str()) : -1;
    if (shot) SDL_FreeSurface(shot);
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    return saved == 0 ? 0 : 1;
}
