/*
 * Lets the player choose a star rating and confirm it. Stars and the plus and minus buttons all
 * lead to SetRate, the one place that changes the rating and redraws stars and buttons to match.
 * ShowPage numbers the stars and resets the rating after a short wait. Confirm records the answer,
 * closes the page and opens the store's rating only for a full score.
 */
#include "meta/settings/RateUsController.h"

#include <algorithm>

#include "engine/async/Awaiters.h"
#include "engine/widgets/Canvas.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/store/MarketplaceManager.h"
#include "ui/PageManager.h"
#include "ui/kit/Kit.h"
#include "userdata/UserManager.h"

namespace vorn {

// Until this has run the star has no page, and Select does nothing.
void RateStarController::Init(RateUsController& page, int number) {
    rateUsController = &page;
    rateNumber = number;
}

void RateStarController::SetFullStar() {
    if (fullStar) fullStar->SetActive(true);
    if (emptyStar) emptyStar->SetActive(false);
}

void RateStarController::SetEmptyStar() {
    if (fullStar) fullStar->SetActive(false);
    if (emptyStar) emptyStar->SetActive(true);
}

void RateStarController::Select() {
    if (rateUsController) rateUsController->SetRate(rateNumber);
}

void RateUsController::ShowPage(const PageData&) {
    StartCoroutine(Init(this));
}

Task RateUsController::Init(RateUsController* self) {
    // The number is the place in rateStars plus one, so the order of that list decides what each
    // star is worth.
    for (size_t i = 0; i < self->rateStars.size(); ++i)
        if (self->rateStars[i]) self->rateStars[i]->Init(*self, static_cast<int>(i) + 1);
    co_await Seconds(0.2);
    // Clears the rating and stars left by an earlier showing and sets the buttons to match.
    self->SetRate(0);
}

namespace {
// A button that cannot be pressed now is faded, so that the player sees it before trying.
void SetUsable(Button* button, bool usable) {
    if (!button) return;
    button->interactable = usable;
    Object& object = button->GetObject();
    CanvasGroup* group = object.Get<CanvasGroup>();
    // The group is added on first use and found again later, so repeated calls do not stack
    // groups.
    if (!group) group = &object.Add<CanvasGroup>();
    group->alpha = usable ? 1.0f : 0.45f;
}
}  // namespace

// A rating of 3 fills the stars at 0, 1 and 2 and empties those at 3 and 4. The value is not
// limited here, so callers must pass 0 to FullRate, as Plus and Minus do.
void RateUsController::SetRate(int stars) {
    rate = stars;
    for (size_t i = 0; i < rateStars.size(); ++i) {
        if (!rateStars[i]) continue;
        if (static_cast<int>(i) < rate)
            rateStars[i]->SetFullStar();
        else
            rateStars[i]->SetEmptyStar();
    }
    // At 0 there is nothing to confirm or take away, and at FullRate nothing to add.
    SetUsable(confirm, rate > 0);
    SetUsable(mines, rate > 0);
    SetUsable(plus, rate < FullRate);
}

void RateUsController::Plus() {
    SetRate(std::min(rate + 1, FullRate));
}

void RateUsController::Minus() {
    SetRate(std::max(rate - 1, 0));
}

void RateUsController::Confirm() {
    // Kept in a local, so the store check below does not depend on the rating after the page has
    // closed.
    const int stars = rate;
    // Saved for any score, before the page closes, whether or not the store opens.
    UserManager::Instance().SaveRateUsState(true);
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->SendAnalyticEvent("RateUs", "Star", std::to_string(stars));
    if (PageManager* pages = PageManager::Instance) pages->BackToLastPage({}, true);
    // A lower score ends here: it is saved and reported but does not lead to the store.
    if (stars != FullRate || !MarketplaceManager::Exists()) return;
    if (Marketplace* store = MarketplaceManager::Instance()->GetCurrentMarketplace()) store->Rate();
}

// Builds the page and hands it pointers to its stars and three buttons, which SetRate later
// updates.
Object& RateUsView(Object& parent) {
    auto [page, body] = kit::PopUp<RateUsController>(parent, "RateUs", "RATE_US_TITLE");
    kit::Paragraph(body, "RATE_US_DESCRIPTION");
    Object& stars = kit::Row(body, "Stars", {800, 160}, 8);
    stars.Get<RowLayout>()->followReadingDirection = false;  // one to five from the left, as a rating reads
    for (int i = 0; i < 5; ++i) {
        Object& slot = kit::Element(stars, "Star" + std::to_string(i + 1), {150, 150});
        slot.Add<Image>().color = colors::Clear;
        RateStarController& star = slot.Add<RateStarController>();
        Button& select = slot.Add<Button>();
        select.onClick.Connect(star, [s = &star] { s->Select(); });
        star.emptyStar = &kit::Picture(slot, "icons/star-empty", {140, 140}).GetObject();
        star.fullStar = &kit::Picture(slot, "icons/star", {140, 140}).GetObject();
        // Begins as an empty star, in line with a rating of 0, until SetRate first runs.
        star.fullStar->SetActive(false);
        // Added from left to right, so Init gives the leftmost star 1 and the last one 5.
        page.rateStars.push_back(&star);
    }
    Object& row = kit::Row(body, "Buttons", {800, 150}, 24);
    page.mines =
        &kit::RoundButton(row, "Minus", kit::Tone::Red, "minus", 130).OnClick(page, &RateUsController::Minus).button;
    page.confirm = &kit::WideButton(row, "Confirm", kit::Tone::Green, "RATE_US_CONFIRM", {400, 150})
                        .OnClick(page, &RateUsController::Confirm)
                        .button;
    page.plus =
        &kit::RoundButton(row, "Plus", kit::Tone::Green, "plus", 130).OnClick(page, &RateUsController::Plus).button;
    return kit::Finish(page);
}

}  // namespace vorn
