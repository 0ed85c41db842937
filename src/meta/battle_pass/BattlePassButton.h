#pragma once
// The battle pass's bar on the menu: the season countdown, the current tier's keys, a badge with the count
// of unclaimed rewards, the keys won since it last showed them flying in, the first visit's pointing hand,
// and, once the season has ended, the start of the end-of-season pages.
#include "core/EventManager.h"
#include "core/TimerManager.h"
#include "engine/async/Task.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace vorn {

class ParticleCollector;

// Whether another menu introduction (an overlay named "...Tutorial" beside `own`) is up: the menu shows one
// at a time, and the next one comes on a later menu set-up, once the first has been followed.
bool AnotherIntroductionUp(const Object* own);

class BattlePassButton : public Component {
  public:
    static constexpr double settleDelay = 0.1;

    Object* battlePassObject = nullptr;
    Object* battlePassParent = nullptr;
    Object* battlePassNotif = nullptr;
    TimerManager* timerManager = nullptr;
    Label* battlePassNotifText = nullptr;
    Object* battlePassTutorial = nullptr;
    Object* battlePassTutorialHand = nullptr;
    ParticleCollector* battlePassParticleCollector = nullptr;
    Slider* keySlider = nullptr;
    Label* keyText = nullptr;  // "3/8" over the bar
    Label* tierText = nullptr;
    Object* shakingKey = nullptr;
    Object* battlePassKey = nullptr;

    int siblingIndex = 0;
    Vector3 objectPosition{};
    bool isTutorial = false;
    bool isInitialized = false;
    bool isAwake = false;

    void Init();
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ShowBattlePassTutorial(bool state);

  private:
    void Listen();
    void UpdateBattlePass(const EventPayload&);
    void ReloadBattlePass(const EventPayload&);
    void RefreshTimer();
    void RefreshBadge();
    static Task SetBattlePass(BattlePassButton* self);
    void CollectBattlePassParticle();
};

}  // namespace vorn
