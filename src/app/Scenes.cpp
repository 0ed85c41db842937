#include "app/Scenes.h"

#include "app/App.h"
#include "creatures/CharacterManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "game/CameraFitter.h"
#include "game/CameraShake.h"
#include "game/DevelopMode.h"
#include "game/GameManager.h"
#include "game/boosters/BoosterPages.h"
#include "game/pages/GamePages.h"
#include "game/pages/GameUIController.h"
#include "game/tutorials/TutorialViews.h"
#include "level/BlockTiling.h"
#include "level/CellViews.h"
#include "level/MapManager.h"
#include "meta/battle_pass/PassQuestPages.h"
#include "meta/climb/LiveEventPages.h"
#include "meta/currency/HeartPages.h"
#include "meta/menu/MenuPages.h"
#include "ui/LoadingController.h"
#include "ui/LoadingManager.h"
#include "ui/LogViewer.h"
#include "ui/PageManager.h"
#include "ui/kit/Kit.h"

namespace vorn {
namespace {

constexpr const char* kBackdrop = "art/backdrop/dusk.svg";

// What every scene has: a letterboxed camera, the interface canvas with its page manager, and the dusk backdrop.
Object& SceneBase(Scene& scene) {
    Camera& camera = scene.CreateObject("Main Camera").Add<Camera>();
    camera.backgroundColor = Color::Rgb(0x2A2A72);
    // A 9:16 picture on every screen: the board and the interface with it.
    camera.GetObject().Add<CameraFitter>().camera = &camera;
    // The backdrop has a canvas of its own beneath the board.
    Object& backdropCanvas = scene.CreateObject("BackdropCanvas");
    backdropCanvas.Layout();
    backdropCanvas.Add<Canvas>().sortingLayer = "Default";
    Object& backdrop = kit::Element(backdropCanvas, "Backdrop", {1080, 1920});
    backdrop.Stretch();
    Image& sky = backdrop.Add<Image>();
    sky.sprite = kBackdrop;
    sky.raycastTarget = false;
    Object& canvasObject = scene.CreateObject("Canvas");
    canvasObject.Layout();
    Canvas& canvas = canvasObject.Add<Canvas>();
    canvas.sortingLayer = "UI";
    canvasObject.Add<PageManager>().canvas = &canvas;
    return canvasObject;
}

// The developer's corner: a button that opens the log viewer.
void DeveloperCorner(Object& canvas) {
    if (!App::Instance().Options().develop) return;
    kit::ButtonRef logs = kit::RoundButton(canvas, "Logs", kit::Tone::White, "info", 110);
    logs.object.Layout().anchorMin = logs.object.Layout().anchorMax = {0, 0};
    logs.object.Layout().anchoredPosition = {80, 80};
    logs.OnClick(*logs.object.Get<Button>(), [] {
        if (PageManager* pages = PageManager::Instance) pages->ShowPageByName("LogViewer", true);
    });
}

constexpr float boardScale = 0.88f;

// The level: the board and its Vorns under the camera, the level controller, and the in-level page.
void GameScene(Scene& scene) {
    Object& canvas = SceneBase(scene);
    Camera* camera = Camera::Main();
    GameManager& game = scene.CreateObject("GameManager").Add<GameManager>();
    game.mainCamera = camera;
    game.mapManager = &BoardView(&scene.Root());
    // The camera shows the board's width; the board stands a little smaller to leave the wood a margin.
    game.mapManager->GetObject().localScale = Vector3(boardScale);
    game.characterManager = &scene.CreateObject("CharacterManager").Add<CharacterManager>();
    if (camera) {
        game.cameraShake = &camera->GetObject().Add<CameraShake>();
        // Each shake moves the camera relative to where it stands; without the return the board would creep
        // off centre a little with every block that breaks.
        game.cameraShake->isStableCamera = true;
    }
    TutorialsView(scene.Root());
    Object* page = templates::Instantiate("Pages/GameUI", &canvas);
    game.gameUIController = page ? page->Get<GameUIController>() : nullptr;
    DevelopPanel(canvas, "Game");
    DeveloperCorner(canvas);
    game.Init();
    if (PageManager* pages = PageManager::Instance; pages && game.gameUIController)
        pages->ShowPageByName(GameUIController::name);
    if (LoadingController* loading = LoadingController::Instance()) loading->HideWhenReady(true);
}

}  // namespace

const char* BackdropPicture() {
    return kBackdrop;
}

void RegisterScenes() {
    SortingLayers::Set({"Default", "Board", "Vorn", "Effects", "UI", "PopUp", "Loading", "Top"});
    RegisterGamePages();
    RegisterBoosterPages();
    RegisterMenuPages();
    RegisterLiveEventPages();
    RegisterPassQuestPages();
    templates::Register("LoadingController", [](Object& parent) -> Object& { return LoadingView(parent); });
    templates::Register("PopUps/LogViewer", [](Object& parent) -> Object& { return LogViewerView(parent); });
    templates::Register("PopUps/BuyHeart", [](Object& parent) -> Object& { return BuyHeartView(parent); });
    templates::Register("PopUps/FullHeart", [](Object& parent) -> Object& { return FullHeartView(parent); });
    templates::Register("PopUps/InfinityHeart", [](Object& parent) -> Object& { return InfinityHeartView(parent); });

    SceneManager& scenes = SceneManager::Instance();
    scenes.Register("Loading", [](Scene& scene) {
        Object& canvas = SceneBase(scene);
        DevelopPanel(canvas, "Loading");
        DeveloperCorner(canvas);
        // The loading screen stands over this scene all its life; the developer's switches stand over it.
        for (const char* tool : {"DevelopMode", "Logs"})
            if (Object* found = canvas.FindChild(tool)) kit::AboveLoadingScreen(*found);
        scene.CreateObject("LoadingManager").Add<LoadingManager>();
    });
    scenes.Register("Menu", [](Scene& scene) {
        Object& canvas = SceneBase(scene);
        DevelopPanel(canvas, "Menu");
        DeveloperCorner(canvas);
        ShowMenu(canvas);
    });
    // The Vorns' configuration, a large file, is read and parsed while the loading screen's bar runs, and the
    // board's table of block pictures is worked out.
    scenes.Register(
        "Game", [](Scene& scene) { GameScene(scene); },
        [] {
            LoadCharacter();
            BlockTilingTable();
        });
}

}  // namespace vorn
