/*
 * Builds an event's menu button with its introduction overlay, and moves the button between its
 * cell and the dim as the introduction starts, waits or ends. Attach queues Init on the menu; the
 * first Init runs Refresh, whose coroutine reads the access, shows or hides the cell, sets the
 * caption and, after a short wait, reports whether the introduction is due. From then on Update
 * lifts or lowers the button each frame, so that it yields to other introductions. The buttons
 * share one weak reference to the current holder, set on lifting and cleared on lowering or
 * destruction.
 */
#include "meta/climb/EventButton.h"

#include "engine/async/Awaiters.h"
#include "meta/menu/MenuController.h"
#include "ui/kit/Kit.h"

namespace vorn {
namespace {

constexpr double tutorialDelay = 0.1;
constexpr float buttonSize = 170;
// The hand stands beside the lifted button, towards the middle of the screen.
constexpr float handOffsetX = 190;
constexpr float handOffsetY = -40;

// The introduction that holds the dim among the events' buttons; the others wait for it.
Weak<EventButton> introductionHolder;

// Both anchors go to one point of the parent, so {0.5, 1} with {0, -90} means 90 units below the
// middle of the top edge.
Object& Place(Object& o, Vector2 anchor, Vector2 position) {
    o.Layout().anchorMin = o.Layout().anchorMax = anchor;
    o.Layout().anchoredPosition = position;
    return o;
}

}  // namespace

void EventButton::Init() {
    if (isInitialized) {
        // A quest started on a page over the menu sends no update: the countdown follows at the next set-up.
        SetTimer();
        return;
    }
    // Set before Refresh, because SetEvent clears the flag again while an introduction is due; set
    // afterwards, it could overwrite that.
    isInitialized = true;
    Refresh();
}

void EventButton::Refresh() {
    StartCoroutine(SetEvent(this));
}

void EventButton::OnEnable() {
    SetTimer();
}

void EventButton::OnDestroy() {
    // Only the holder gives up the hold; destroying a waiting button must not let a third one lift
    // while the holder still shows.
    if (introductionHolder.Get() == this) introductionHolder.Reset();
}

// Reached but not unlocked means an introduction, both together mean open, and an unreached event
// stays hidden even if it is unlocked. The closing ShowTutorial call gets false in the last two
// cases, so a Refresh after the unlock also puts a lifted button back.
Task EventButton::SetEvent(EventButton* self) {
    const Access access = self->EventAccess();
    const bool open = access.unlocked && access.reached;
    const bool introduction = !access.unlocked && access.reached;
    if (introduction) self->isInitialized = false;  // the menu's next set-up looks again
    if (self->eventObject) self->eventObject->SetActive(open || introduction);
    if (self->eventParent) self->eventParent->SetActive(open || introduction);
    self->SetTimer();
    co_await Seconds(tutorialDelay);
    self->ShowTutorial(introduction);
}

void EventButton::ShowTutorial(bool state) {
    // Kept even when the button can't lift now: Update reads it to lift once the way is free.
    wantsTutorial = state;
    if (state && !isTutorial && !AnotherIntroductionShows()) Lift();
    if (!state) Lower();
}

void EventButton::Update() {
    if (!wantsTutorial) return;
    const bool blocked = AnotherIntroductionShows();
    // Lowering here leaves wantsTutorial set, so an interrupted introduction returns later. With
    // two buttons due, the first takes the hold and the second waits; when the first ends, the
    // second lifts in an Update that finds no other overlay active.
    if (isTutorial && blocked)
        Lower();
    else if (!isTutorial && !blocked)
        Lift();
}

bool EventButton::AnotherIntroductionShows() const {
    if (EventButton* holder = introductionHolder.Get(); holder && holder != this) return true;
    // Introductions of other features stand beside this one's dim on the menu's content.
    Object* content = eventTutorial ? eventTutorial->Parent() : nullptr;
    if (!content) return false;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        Object& other = content->Child(i);
        const std::string& name = other.name;
        // The name must be longer than the suffix: "ClimbTutorial" has 13 characters and is
        // compared from index 5, while a bare "Tutorial" doesn't count. Testing the size first
        // also keeps size() - 8 from wrapping below zero. EventButtonView gives its overlays this
        // ending, so a new overlay needs it too if others are to wait for it.
        const bool overlay = name.size() > 8 && name.compare(name.size() - 8, 8, "Tutorial") == 0;
        if (overlay && &other != eventTutorial && other.ActiveSelf()) return true;
    }
    return false;
}

void EventButton::Lift() {
    // A second call while lifted would save the button's place on the dim instead of its place in
    // the cell, and Lower would then restore the wrong one.
    if (isTutorial || !eventObject || !eventTutorial) return;
    isTutorial = true;
    introductionHolder = Weak<EventButton>(this);
    eventTutorial->SetAsLastSibling();  // over everything the menu shows
    eventTutorial->SetActive(true);
    // Index and position are read before the move to the dim, since the index only has meaning
    // under the old parent.
    siblingIndex = eventObject->GetSiblingIndex();
    objectPosition = eventObject->Position();
    eventObject->SetParent(eventTutorial, true);
    if (eventTutorialHand) {
        eventTutorialHand->SetActive(true);
        eventTutorialHand->SetAsLastSibling();
        // Beside the button on the side of the screen's middle, pointing at it.
        Vector3 centre = eventTutorial->Position();
        // A button left of the middle gets side 1: at local x -400 its hand stands at -210,
        // mirrored by the scale of -1. On the right, or exactly in the middle, side is -1: at 400
        // the hand stands at 210, unmirrored.
        const float side = objectPosition.x < centre.x ? 1.0f : -1.0f;
        Vector3 local = eventTutorial->InverseTransformPoint(objectPosition);
        eventTutorialHand->SetLocalPosition({local.x + side * handOffsetX, local.y + handOffsetY, 0});
        eventTutorialHand->localScale = {-side, 1, 1};  // the drawn hand points to the start side
    }
}

// Undoes Lift: the hold is released first, then the overlay and hand are hidden and the button
// goes home. It does nothing unless lifted, so ShowTutorial(false) may be repeated freely.
void EventButton::Lower() {
    if (!isTutorial) return;
    isTutorial = false;
    if (introductionHolder.Get() == this) introductionHolder.Reset();
    if (eventTutorial) eventTutorial->SetActive(false);
    if (eventTutorialHand) eventTutorialHand->SetActive(false);
    if (eventObject && eventParent) {
        // The parent comes first, because the saved sibling index counts among the cell's
        // children.
        eventObject->SetParent(eventParent, true);
        eventObject->SetSiblingIndex(siblingIndex);
        eventObject->SetPosition(objectPosition);
    }
}

void EventButton::ShowLabel() {
    if (eventText) eventText->SetActive(true);
    if (timerObject) timerObject->SetActive(false);
}

// Swaps the label for the timer on the same pill; ShowLabel is the reverse, so call one or the
// other to keep the two texts from overlapping.
void EventButton::ShowCountdown(const DateTime& end, std::function<void()> finish) {
    if (eventText) eventText->SetActive(false);
    if (timerObject) timerObject->SetActive(true);
    if (timerManager) timerManager->Show(end.ToWallTime(), TimerType::Auto, std::move(finish), "");
}

EventButtonParts EventButtonView(Object& slot, const std::string& operation, const std::string& icon,
                                 const std::string& captionKey, const std::string& tutorialKey,
                                 void (MenuController::*route)()) {
    MenuController* menu = slot.GetInParent<MenuController>();
    Object& cell = kit::Element(slot, operation + "Button", slot.Size());
    kit::ButtonRef button = kit::RoundButton(cell, operation, kit::Tone::Orange, icon, buttonSize);
    Place(button.object, {0.5f, 1}, {0, -90});
    if (menu) button.OnClick(*menu, route);
    Object& pill = Place(kit::Element(cell, "Caption", {210, 64}), {0.5f, 0}, {0, 32});
    Image& back = pill.Add<Image>();
    back.sprite = "art/ui/panel-dark.svg";
    back.style.mode = DrawMode::Sliced;
    back.style.unitScale = 0.5f;
    back.raycastTarget = false;
    Label& caption = kit::Key(pill, captionKey, 34, kit::palette::Cream, {190, 54});
    caption.outlineWidth = 0;
    Label& timer = kit::Plain(pill, "", 34, kit::palette::Cream, {190, 54});
    timer.outlineWidth = 0;
    // Keeps the digits of the time in order in right-to-left languages too.
    timer.direction = text::Direction::LeftToRight;
    timer.GetObject().SetActive(false);

    // The introduction: a dim over the menu with a note; the button is lifted onto it while it shows.
    Object* content = menu && menu->Content() ? menu->Content() : &slot;
    Object& overlay = kit::Element(*content, operation + "Tutorial", {1080, 1920});
    overlay.Stretch();
    Image& dim = overlay.Add<Image>();
    dim.sprite = "art/ui/dim.svg";
    dim.color = colors::White.WithAlpha(0.8f);
    Label& note = kit::Key(overlay, tutorialKey, 50, colors::White, {800, 200});
    note.wrap = true;
    kit::Outlined(note, 6);
    Place(note.GetObject(), {0.5f, 0.5f}, {0, -150});
    Image& hand = kit::Picture(overlay, "icons/hand", {150, 150});
    hand.GetObject().SetActive(false);
    overlay.SetActive(false);
    cell.SetActive(false);  // shown by its set-up once the event is reached, never beside a start-up pop-up
    return {cell, button.object, caption, timer, overlay, hand.GetObject()};
}

// Keeps the addresses of the objects that the parts refer to, not of the parts struct, so the
// struct itself may be a temporary of the caller. Without a menu above the cell no set-up is
// queued, and Init has to be called by other means.
void Attach(EventButton& button, EventButtonParts& parts) {
    button.eventObject = &parts.button;
    button.eventParent = &parts.cell;
    button.eventTutorial = &parts.overlay;
    button.eventTutorialHand = &parts.hand;
    button.timerManager = &parts.timer.GetObject().Add<TimerManager>();
    button.timerManager->timer = &parts.timer;
    button.timerObject = &parts.timer.GetObject();
    button.eventText = &parts.caption.GetObject();
    if (MenuController* menu = parts.cell.GetInParent<MenuController>()) {
        // The menu's list may outlive the button, so the queued call holds it weakly and does
        // nothing once it is gone.
        Weak<EventButton> weak(&button);
        menu->featureInits.push_back([weak] {
            if (EventButton* live = weak.Get()) live->Init();
        });
    }
}

}  // namespace vorn
