#pragma once
// The two first tutorials teach the basic move: a hand shows how to drag one end of the cyan Vorn into its hole,
// and only that end can be dragged until the first Vorn is done. The first guides the head and then shows a
// second text; the second guides the tail. One mechanism, two names.
#include "engine/tween/Tween.h"
#include "game/tutorials/BaseTutorial.h"
#include "level/MapManager.h"

namespace vorn {

class CharacterController;
class Segment;
struct HoleCellConfig;

class GuidedTutorial : public BaseTutorial {
  public:
    static constexpr float handStepSeconds = 0.2f;
    static constexpr float handRestSeconds = 1;
    static constexpr float nextDescriptionSeconds = 0.5f;

    Object* hand = nullptr;
    TutorialData tutorialData;

    void Show(const TutorialData& data) override;
    void Hide() override;
    void Init();
    void SetHandAnimation(Segment* end, HoleCellConfig* hole, PathData path, int index, float waitTime);
    void NextStep();
    void CharacterDone(const std::any& data);

    // The Vorn the tutorial guides: the first cyan one of the roster.
    static CharacterController* GuidedCharacter(const std::vector<CharacterController*>& characters);
    // Its hole: scanning columns from the left and each column from the top, the last cyan hole.
    static HoleCellConfig* TargetHole(const MapManager& map);

    void OnDestroy() override;

  protected:
    explicit GuidedTutorial(bool guidesHead) : guidesHead(guidesHead) {}

  private:
    Segment* GuidedEnd() const;
    static Task ShowNextDescription(GuidedTutorial* self);
    void SetAllGates(bool open);
    bool guidesHead;
    bool listening = false;
    bool ended = false;
    Weak<CharacterController> guided;
    Tween handTween;
};

class LevelOneTutorial : public GuidedTutorial {
  public:
    LevelOneTutorial() : GuidedTutorial(true) {}
};

class LevelTwoTutorial : public GuidedTutorial {
  public:
    LevelTwoTutorial() : GuidedTutorial(false) {}
};

}  // namespace vorn
