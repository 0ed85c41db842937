#pragma once
// The heart counter: the count with the time to the next heart, a full mark, or the time left of unlimited
// hearts. It shows itself again at every currency change, when it is enabled and when its countdown ends.
#include "core/EventManager.h"
#include "core/TimerManager.h"
#include "engine/widgets/Label.h"

namespace vorn {

class HeartController : public Component {
  public:
    Label* heartText = nullptr;
    Object* maxHeartObject = nullptr;
    TimerManager* heartTimer = nullptr;
    Object* infinityHeartObject = nullptr;

    void Init();
    void Plus();

    void OnEnable() override { Init(); }
    void Start() override;
    void OnDestroy() override;

  private:
    void OnCurrency(const EventPayload&) { Init(); }
};

}  // namespace vorn
