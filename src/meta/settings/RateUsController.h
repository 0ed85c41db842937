#pragma once
// The "RateUs" pop-up: one to five stars, plus and minus, and a confirm that records the rating; five stars
// lead on to the store's rating page.
#include <vector>

#include "engine/async/Task.h"
#include "engine/widgets/Controls.h"
#include "ui/Page.h"

namespace vorn {

class RateUsController;

class RateStarController : public Component {
  public:
    RateUsController* rateUsController = nullptr;
    int rateNumber = 0;
    Object* emptyStar = nullptr;
    Object* fullStar = nullptr;

    void Init(RateUsController& page, int number);
    void SetFullStar();
    void SetEmptyStar();
    void Select();
};

class RateUsController : public Page {
  public:
    static constexpr int FullRate = 5;
    std::vector<RateStarController*> rateStars;
    Button* confirm = nullptr;
    Button* plus = nullptr;
    Button* mines = nullptr;
    int rate = 0;

    void ShowPage(const PageData& data) override;

    void SetRate(int stars);
    void Plus();
    void Minus();
    void Confirm();

  private:
    static Task Init(RateUsController* self);
};

Object& RateUsView(Object& parent);

}  // namespace vorn
