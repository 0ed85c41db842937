// The scripted tutorials of the "Game" scene: the manager and one pointing hand per tutorial, over the board.
#include "game/tutorials/TutorialViews.h"
#include "engine/render/SpriteRenderer.h"
#include "game/tutorials/GuidedTutorial.h"
#include "game/tutorials/TutorialManager.h"

namespace vorn {
namespace {

// The fingertip sits at the top of the picture, a little left of its middle; the hand's object stands where
// the fingertip touches.
constexpr Vector2 handSize{1.1f, 1.1f};
constexpr Vector2 fingertip{0.33f, 0.93f};

template <class T>
TutorialLevel Tutorial(Object& parent, const char* name, int level) {
    Object& root = parent.AddChild(name);
    T& tutorial = root.Add<T>();
    Object& visuals = root.AddChild("Visuals");
    visuals.SetActive(false);
    Object& hand = visuals.AddChild("Hand");
    SpriteRenderer& picture = hand.Add<SpriteRenderer>();
    picture.sprite = "art/icons/hand.svg";
    picture.size = handSize;
    picture.pivot = fingertip;
    picture.sortingLayer = "Effects";
    picture.sortingOrder = 50;
    tutorial.tutorial = &visuals;
    tutorial.hand = &hand;
    return {level, &tutorial};
}

}  // namespace

TutorialManager& TutorialsView(Object& parent) {
    Object& root = parent.AddChild("Tutorials");
    TutorialManager& manager = root.Add<TutorialManager>();
    manager.tutorialLevels.push_back(Tutorial<LevelOneTutorial>(root, "LevelOneTutorial", 1));
    manager.tutorialLevels.push_back(Tutorial<LevelTwoTutorial>(root, "LevelTwoTutorial", 2));
    return manager;
}

}  // namespace vorn
