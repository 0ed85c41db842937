/*
 * Decides which full page and which pop-up are open, and how the player gets back from them.
 * ShowPageByName finds or builds a page, closes what it replaces, optionally records that on the
 * back stack, and holds `adjustingPage` until the new page has had its delay; opens asked
 * meanwhile are retried later. BackToLastPage undoes a step from the stack. Pages are held weakly
 * and matched mostly by name, since a pop-up's object can be gone while its stack entry remains.
 */
#include "ui/PageManager.h"

#include "core/EventManager.h"
#include "engine/async/Awaiters.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Canvas.h"

namespace vorn {
namespace {
// False for a page that is gone, so callers may dereference the page after a true result.
bool Named(const Weak<Page>& page, const std::string& name) {
    return page && page->pageName == name;
}
}  // namespace

// A page that woke before this manager could not list itself; it comes in through AddPage moments
// later, from its own SetProperty.
void PageManager::Awake() {
    Instance = this;
    pageList.clear();
    if (!canvas) canvas = GetObject().GetInParent<Canvas>();
    if (canvas) defaultSortingLayerName = canvas->sortingLayer;
}

void PageManager::OnDestroy() {
    // Another manager may have taken the pointer already; it must not be cleared by the one going
    // away.
    if (Instance == this) Instance = nullptr;
}

bool PageManager::TopNamed(const std::string& name) const {
    return !pageStack.empty() && pageStack.back().name == name;
}

Page* PageManager::GetPageByName(const std::string& pageName) const {
    for (auto& page : pageList)
        if (Named(page, pageName)) return page.Get();
    return nullptr;
}

// A page that listed itself in Page::Awake is not listed twice. A template page instead replaces
// the entry of the same name, so that a lookup by name finds the newest copy.
void PageManager::AddPage(Page& newPage) {
    bool listed = false;
    for (auto& page : pageList)
        if (page && page->pageName == newPage.pageName) listed = true;
    if (!listed || newPage.isPrefab) {
        RemovePage(newPage);
        pageList.push_back(Weak<Page>(&newPage));
    }
    SetPageState(newPage);
}

// Matches by name, not by object, and takes out the first match only. The erase invalidates the
// iterator, hence the return straight after it.
void PageManager::RemovePage(Page& lastPage) {
    for (auto it = pageList.begin(); it != pageList.end(); ++it) {
        if (!Named(*it, lastPage.pageName)) continue;
        if (Named(activePopUp, lastPage.pageName)) activePopUp.Reset();
        pageList.erase(it);
        return;
    }
}

// Opens a page that was already marked activated when it registered; others stay closed.
void PageManager::SetPageState(Page& newPage) {
    if (!newPage.isActivated) return;
    // A page already opened by name before it registered is open: opening it again would run its showing twice.
    if (activePage.Get() == &newPage || activePopUp.Get() == &newPage) return;
    activePage = Weak<Page>(&newPage);
    ChangePageState(newPage.pageName, true);
}

// Neither the active page and pop-up nor the back stack is updated here; callers that need them to
// agree set them themselves.
void PageManager::ChangePageState(const std::string& pageName, bool state) {
    if (Page* page = GetPageByName(pageName)) page->ChangePageState(state, {}, true);
}

Page* PageManager::GetActivePage() const {
    if (activePopUp) {
        for (auto& page : pageList)
            if (page && page->isActivated && page->pageType == PageType::PopUp) return page.Get();
    }
    for (auto& page : pageList)
        if (page && page->isActivated && page->pageType == PageType::FullPage) return page.Get();
    return nullptr;
}

Page* PageManager::GetPage(const std::string& pageName, Object* parent) {
    // Drops entries whose page is gone before the lookup, which keeps the list from growing as
    // pop-ups come and go.
    std::erase_if(pageList, [](const Weak<Page>& page) { return !page; });
    if (Page* page = GetPageByName(pageName)) return page;
    return LoadPage(pageName, parent);
}

Page* PageManager::LoadPage(const std::string& pageName, Object* parent) {
    if (Page* page = GetPageByName(pageName)) return page;
    // A placement decides the parent itself, so the `parent` argument counts only for the pop-up
    // template tried afterwards.
    for (auto& placement : pageOfResourceByParent) {
        if (placement.pageName != pageName) continue;
        if (Object* made = templates::Instantiate("Pages/" + pageName, placement.parent))
            if (Page* page = made->Get<Page>()) return page;
    }
    Object* under = parent ? parent : (canvas ? &canvas->GetObject() : &GetObject());
    if (Object* made = templates::Instantiate("PopUps/" + pageName, under)) {
        if (Page* page = made->Get<Page>()) {
            // Page::Awake and SetProperty skip template pages, so they are registered here.
            AddPage(*page);
            return page;
        }
    }
    return nullptr;
}

// Has to run while activePage and activePopUp still point at what is being left. The full page
// goes in below the pop-up: with Menu open under Settings, an empty stack becomes [Menu,
// Settings]. A page already in the stack, or a pop-up already on top, is not added again.
void PageManager::SaveBackStack() {
    if (activePopUp) {
        if (activePage) {
            bool contained = false;
            for (auto& entry : pageStack)
                if (entry.page.Get() == activePage.Get()) contained = true;
            if (!contained) pageStack.push_back(Entry(*activePage));
        }
        if (!TopNamed(activePopUp->pageName)) pageStack.push_back(Entry(*activePopUp));
    } else if (activePage && (pageStack.empty() || !TopNamed(activePage->pageName))) {
        pageStack.push_back(Entry(*activePage));
    }
}

void PageManager::ShowPageByName(const std::string& pageName, bool saveLast, PageData data, Object* parent,
                                 bool changeBeforePageState, bool flushStack, bool showInCostumeLayer,
                                 const std::string& sortingLayerName) {
    if (adjustingPage) {
        // The retry carries the name, `saveLast` and the data; the remaining arguments take their
        // default values there.
        StartCoroutine(WaitToAdjustingLastPage(this, pageName, saveLast, data));
        SetSortingLayer(showInCostumeLayer, sortingLayerName);
        return;
    }
    if ((Named(activePage, pageName) && activePage->isActivated) ||
        (Named(activePopUp, pageName) && activePopUp->isActivated))
        return;
    // Set before the page is built, so that an open asked for during the building is put off too.
    adjustingPage = true;
    Page* result = GetPage(pageName, parent);
    // With `changeBeforePageState` false the old page is merely marked inactive: it stays on
    // screen and its HidePage is not called.
    auto closeOrMark = [&](Weak<Page>& page) {
        if (!page) return;
        if (changeBeforePageState)
            page->ChangePageState(false, data, true);
        else
            page->isActivated = false;
    };
    if (result && result->pageType == PageType::FullPage) {
        closeOrMark(activePopUp);
        closeOrMark(activePage);
        if (saveLast) SaveBackStack();
        activePopUp.Reset();
        activePage = Weak<Page>(result);
        result->ChangePageState(true, data, true);
    } else if (result && result->pageType == PageType::PopUp) {
        // The full page beneath is left open; just the previous pop-up gives way.
        closeOrMark(activePopUp);
        if (saveLast) SaveBackStack();
        activePopUp = Weak<Page>(result);
        result->ChangePageState(true, data, true);
    }
    // When no page was found there is no delay to wait for, and a flag left set would put off
    // every later open.
    if (result)
        AdjustingPageToFree(result->delayToActive);
    else
        adjustingPage = false;
    // A flush counts only when nothing was saved, as it would otherwise wipe the entries just
    // pushed.
    if (flushStack && !saveLast) pageStack.clear();
    SetSortingLayer(showInCostumeLayer, sortingLayerName);
}

void PageManager::SetSortingLayer(bool showInCostumeLayer, const std::string& sortingLayerName) {
    if (canvas) canvas->sortingLayer = showInCostumeLayer ? sortingLayerName : defaultSortingLayerName;
}

void PageManager::AdjustingPageToFree(float delayTime) {
    StartCoroutine(FreeAfter(this, delayTime));
}

Task PageManager::FreeAfter(PageManager* self, float delayTime) {
    // If a second wait starts before the first ends, the count goes from 1 to 2; the first then
    // finds 1 and leaves the flag to the second.
    int generation = ++self->busyGeneration;
    // Even a page with no delay holds the manager until the next frame, so two opens never overlap.
    if (delayTime > 0)
        co_await Seconds(delayTime);
    else
        co_await NextFrame();
    if (generation == self->busyGeneration) self->adjustingPage = false;
}

// Name and data are taken by value because the caller's references may be gone by the time the
// wait ends. If the manager is still busy then, ShowPageByName puts the open off once more.
Task PageManager::WaitToAdjustingLastPage(PageManager* self, std::string pageName, bool saveLast, PageData data) {
    float wait = self->activePage && self->activePage->delayToActive > 0 ? self->activePage->delayToActive : 0.01f;
    co_await Seconds(wait);
    self->ShowPageByName(pageName, saveLast, data, nullptr, true, false, false, "");
}

// A pop-up is closed before the page under it. With neither open nothing happens, even if the
// stack has entries.
void PageManager::BackToLastPage(PageData data, bool focus) {
    if (activePopUp)
        SetBackToLastFromPopUp(data, focus);
    else if (activePage)
        SetBackToLastFromPage(data, focus);
}

// Needs a live activePopUp. Say pop-up A was opened over Menu, then B over A, both saving: the
// stack is [Menu, A]. Closing B pops A and shows it again. Closing A pops Menu, which is already
// the active page, so it just gets the focus.
void PageManager::SetBackToLastFromPopUp(const PageData& data, bool focus) {
    Page* closed = activePopUp.Get();
    // Copied before the close begins, since closing a template pop-up destroys its object.
    std::string closedName = closed->pageName;
    closed->ChangePageState(false, data, true);
    if (!pageStack.empty()) {
        if (TopNamed(closedName)) pageStack.pop_back();
        if (!pageStack.empty()) {
            StackEntry popped = pageStack.back();
            pageStack.pop_back();
            Page* page = popped.page.Get();
            switch (popped.type) {
                case PageType::PopUp:
                    // A pop-up built from its template went with its object when it closed: build it again.
                    if (!page && !popped.name.empty()) page = GetPage(popped.name, nullptr);
                    activePopUp = page ? Weak<Page>(page) : popped.page;
                    if (page) page->ChangePageState(true, data, true);
                    return;
                case PageType::FullPage:
                    if (activePage && activePage->pageName != popped.name) {
                        // The entry belongs to another page than the one showing beneath, so it is
                        // put back for a later step back from that page.
                        pageStack.push_back(popped);
                    } else if (!activePage) {
                        activePopUp.Reset();
                        activePage = popped.page;
                        if (page) page->ChangePageState(true, data, true);
                        return;
                    } else {
                        activePage = popped.page;
                    }
                    break;
                case PageType::None:
                    return;
            }
        }
    }
    if (!activePage) {
        activePopUp.Reset();
        return;
    }
    // Cleared before the focus: a page that the focused page opens at once must stay the active pop-up, and the
    // closed one must not be recorded beneath it.
    activePopUp.Reset();
    // The closed page travels as a Page* inside the std::any, so a receiver's any_cast has to name
    // exactly that type.
    if (focus) activePage->FocusOnPage(PageData(closed));
}

void PageManager::SetBackToLastFromPage(const PageData& data, bool focus) {
    activePopUp.Reset();
    // Nothing to go back to: the current page stays open and the event tells listeners that the
    // player wants to leave.
    if (pageStack.empty()) {
        EventManager::Instance().SendGlobalEvent("ExitGameStateEvent");
        return;
    }
    StackEntry popped = pageStack.back();
    pageStack.pop_back();
    Page* page = popped.page.Get();
    if (popped.type == PageType::FullPage) {
        if (activePage && activePage->pageName != popped.name) {
            activePage->ChangePageState(false, data, true);
            activePage = popped.page;
            if (page) page->ChangePageState(true, data, true);
        } else {
            activePage = popped.page;
            if (focus && page) page->FocusOnPage({});
        }
    } else if (popped.type == PageType::PopUp) {
        // A pop-up needs its full page beneath it. With Shop active and the stack [Menu, A], A is
        // popped, Shop closes and Menu opens under A. Menu's entry stays on the stack, and the
        // step back from A uses it up.
        for (auto it = pageStack.rbegin(); it != pageStack.rend(); ++it) {
            if (it->type != PageType::FullPage) continue;
            if (activePage) activePage->ChangePageState(false, data, true);
            activePage = it->page;
            if (Page* full = it->page.Get()) full->ChangePageState(true, data, true);
            break;
        }
        activePopUp = popped.page;
        if (page) page->ChangePageState(true, data, true);
    }
}

void PageManager::CloseAllCLosablePopUps() {
    if (activePopUp && activePopUp->backState) {
        activePopUp->ChangePageState(false, {}, true);
        activePopUp.Reset();
    }
    // Stops at the first entry that is gone, is a full page, is no longer activated or has
    // `backState` false; whatever lies below it is kept.
    while (!pageStack.empty()) {
        Page* top = pageStack.back().page.Get();
        if (!top || top->pageType != PageType::PopUp || !top->backState || !top->isActivated) break;
        pageStack.pop_back();
    }
}

// Switches at once and without effects, bypassing both the back stack and `adjustingPage`. A null
// page, one already open by that name, or one of type None changes nothing.
void PageManager::SetActivePage(Page* page, PageData data) {
    if (!page) return;
    if ((Named(activePage, page->pageName) && activePage->isActivated) ||
        (Named(activePopUp, page->pageName) && activePopUp->isActivated))
        return;
    if (page->pageType == PageType::PopUp) {
        if (activePopUp) activePopUp->ChangePageState(false, {}, false);
        activePopUp = Weak<Page>(page);
    } else if (page->pageType == PageType::FullPage) {
        if (activePopUp) activePopUp->ChangePageState(false, {}, false);
        if (activePage) activePage->ChangePageState(false, {}, false);
        activePopUp.Reset();
        activePage = Weak<Page>(page);
    } else {
        return;
    }
    page->ChangePageState(true, data, false);
}

// Finds listed pages only and builds none from a template; an unknown name becomes null, which the
// other overload ignores.
void PageManager::SetActivePage(const std::string& pageName, PageData data) {
    SetActivePage(GetPageByName(pageName), std::move(data));
}

}  // namespace vorn
