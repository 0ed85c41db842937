#pragma once
// The coin counter. On the menu it lets the coins won in the last level visibly arrive: it shows the balance
// without them, flies "+N" to itself and counts up while the effect shakes.
#include "core/EventManager.h"
#include "engine/async/Task.h"
#include "engine/widgets/Label.h"
#include "meta/rewards/ParticleCollector.h"

namespace vorn {

class CoinController : public Component {
  public:
    Label* coinText = nullptr;
    bool isMenu = false;
    ParticleCollector* particleCollector = nullptr;

    void Init();
    void SetCoin();
    void UpdateCoin();
    void UpdateValue(const EventPayload& = {});
    void Plus();

    void Start() override;
    void OnDestroy() override;

  private:
    static Task CollectParticle(CoinController* self);
    static Task Arrive(CoinController* self, int winValue);
    void Show(int amount);
    int lastValue = 0, newValue = 0, counter = 0;
    bool initialized = false;
};

}  // namespace vorn
