#include "app/Scenes.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace vorn {
namespace {

void BuildScene(Scene& scene, const char* title) {
    scene.CreateObject("Main Camera").Add<Camera>();
    Object& canvas = scene.CreateObject("Canvas");
    canvas.Add<Canvas>();
    Object& backdrop = MakeRect(canvas, "Backdrop");
    backdrop.Stretch();
    backdrop.Add<Image>().sprite = "art/backdrop/dusk.svg";
    Object& name = MakeRect(canvas, "Title", {900, 200});
    Label& label = name.Add<Label>();
    label.SetText(title);
    label.fontSize = 96;
    label.outlineWidth = 8;
}

}  // namespace

void RegisterScenes() {
    SceneManager& scenes = SceneManager::Instance();
    scenes.Register("Loading", [](Scene& scene) { BuildScene(scene, "ورن"); });
    scenes.Register("Menu", [](Scene& scene) { BuildScene(scene, "Menu"); });
    scenes.Register("Game", [](Scene& scene) { BuildScene(scene, "Game"); });
}

}  // namespace vorn
