#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "core/EventManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Shortcuts.h"
#include "engine/widgets/Image.h"
#include "ui/PageManager.h"

namespace vorn {
namespace {

struct Counts {
    int events = 0, properties = 0, shows = 0, hides = 0, focuses = 0, destroys = 0;
    std::string focusedBy;
};
std::map<std::string, Counts> counts;
// What a page does when it gets the focus back, or as it opens, when a test gives it something to do.
std::function<void()> onFocus;
std::function<void(Page&)> onShow;

class TestPage : public Page {
  public:
    void SetPageEvents() override { ++counts[pageName].events; }
    void SetPageProperty() override { ++counts[pageName].properties; }
    void ShowPage(const PageData&) override {
        ++counts[pageName].shows;
        if (onShow) onShow(*this);
    }
    void HidePage(const PageData&) override { ++counts[pageName].hides; }
    void FocusOnPage(const PageData& data) override {
        ++counts[pageName].focuses;
        if (auto* closed = std::any_cast<Page*>(&data)) counts[pageName].focusedBy = (*closed)->pageName;
        if (onFocus) onFocus();
    }
    void Destroy() override { ++counts[pageName].destroys; }
};

// A page under `parent`: `type`, made from a template when `prefab`.
Object& MakePage(Object& parent, const std::string& name, PageType type, bool prefab, bool activated = false) {
    Object& root = MakeRect(parent, name, {1080, 1920});
    root.SetActive(false);
    TestPage& page = root.Add<TestPage>();
    page.pageName = name;
    page.pageType = type;
    page.isPrefab = prefab;
    page.isActivated = activated;
    MakeRect(root, "Content", {100, 100}).SetActive(false);
    root.SetActive(true);
    return root;
}

class PageTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        counts.clear();
        manager = &canvasObject->Add<PageManager>();
        for (const char* name : {"P", "Q"})
            templates::Register(std::string("PopUps/") + name, [name](Object& parent) -> Object& {
                return MakePage(parent, name, PageType::PopUp, true);
            });
        MakePage(*canvasObject, "M", PageType::FullPage, false, true);
        MakePage(*canvasObject, "N", PageType::FullPage, false);
        Run(0.1);
    }
    void TearDown() override {
        EventManager::ClearAll();
        onFocus = nullptr;
        onShow = nullptr;
        EngineFixture::TearDown();
    }
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (auto& entry : manager->pageStack) names.push_back(entry.name);
        return names;
    }
    PageManager* manager = nullptr;
};

TEST_F(PageTest, TheFirstPageOpensAsItRegistersAndSetsItselfUpInOrder) {
    EXPECT_EQ(manager->activePage->pageName, "M");
    EXPECT_EQ(counts["M"].shows, 1);
    EXPECT_EQ(counts["M"].events, 1);
    EXPECT_EQ(counts["M"].properties, 1);
    EXPECT_TRUE(manager->activePage->Content()->ActiveSelf());
}

TEST_F(PageTest, APopUpOverThePageAndBackGivesTheFocusBack) {
    manager->ShowPageByName("P", true);
    EXPECT_EQ(counts["P"].shows, 1) << "a page with no delay opens within the call";
    EXPECT_EQ(Stack(), std::vector<std::string>{"M"});
    Run(0.1);
    manager->BackToLastPage();
    Run(0.1);
    EXPECT_EQ(counts["M"].focuses, 1);
    EXPECT_EQ(counts["M"].focusedBy, "P");
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(manager->GetPageByName("P"), nullptr) << "a template pop-up goes when it closes";
    EXPECT_EQ(counts["P"].destroys, 1) << "and cleans up once";

    manager->ShowPageByName("P", true);
    EXPECT_EQ(counts["P"].shows, 2) << "made again from its template";
}

// A page opened by name in the frame it was made, before it registers, is shown once: registering does not show
// it again (a second showing would run the menu's start-up twice).
TEST_F(PageTest, APageOpenedByNameBeforeItRegistersIsShownOnce) {
    MakePage(*canvasObject, "L", PageType::FullPage, false);
    manager->ShowPageByName("L");
    Run(0.1);
    EXPECT_EQ(counts["L"].shows, 1);
    EXPECT_EQ(manager->activePage->pageName, "L");
}

// A page that opens a pop-up as soon as it gets the focus back keeps that pop-up in front, and the closed one is
// not recorded beneath it to come back later.
TEST_F(PageTest, APopUpThatTheFocusedPageOpensAtOnceIsTheActiveOne) {
    manager->ShowPageByName("P", true);
    Run(0.1);
    onFocus = [this] {
        onFocus = nullptr;
        manager->ShowPageByName("Q", true);
    };
    manager->BackToLastPage();
    Run(0.1);
    ASSERT_TRUE(manager->activePopUp);
    EXPECT_EQ(manager->activePopUp->pageName, "Q");
    EXPECT_EQ(manager->GetActivePage()->pageName, "Q");
    EXPECT_EQ(Stack(), std::vector<std::string>{"M"});
    manager->BackToLastPage();
    Run(0.1);
    EXPECT_FALSE(manager->activePopUp);
    EXPECT_EQ(counts["P"].shows, 1) << "the closed pop-up never comes back";
    EXPECT_EQ(manager->GetActivePage()->pageName, "M");
}

TEST_F(PageTest, APopUpLeftOpenUnderAnotherComesBack) {
    manager->ShowPageByName("P", true);
    Run(0.1);
    manager->ShowPageByName("Q", true, {}, nullptr, false);
    Run(0.1);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"M", "P"}));
    EXPECT_FALSE(manager->GetPageByName("P")->isActivated);
    manager->BackToLastPage();
    Run(0.1);
    EXPECT_EQ(manager->activePopUp->pageName, "P");
    EXPECT_EQ(counts["P"].shows, 2);
    EXPECT_EQ(Stack(), std::vector<std::string>{"M"});
}

TEST_F(PageTest, TwoOpensInOneFrameRunOneAfterTheOther) {
    manager->ShowPageByName("P", true);
    manager->ShowPageByName("N", true);
    EXPECT_EQ(counts["N"].shows, 0) << "the second waits while the first holds the manager";
    Run(0.2);
    EXPECT_EQ(counts["N"].shows, 1);
    EXPECT_EQ(manager->activePage->pageName, "N");

    std::string layer = manager->canvas->sortingLayer;
    manager->ShowPageByName("N", false, {}, nullptr, true, false, true, "Top");
    EXPECT_EQ(manager->canvas->sortingLayer, layer) << "an open page asked again changes nothing";
}

// A pop-up is drawn, and its pop-in begins, once its pictures are ready: no frame of it rasterises them. One closed
// before it was ready leaves nothing behind.
TEST_F(PageTest, APopUpPopsInOnceItsPicturesAreReady) {
    assets::SetFolders({VORN_ASSETS_DIR});
    TextureCache& cache = TextureCache::Instance();
    cache.Clear();
    templates::Register("PopUps/R", [](Object& parent) -> Object& {
        Object& root = MakePage(parent, "R", PageType::PopUp, true);
        root.Child(0).Add<Image>().sprite = "art/icons/coin.svg";  // 100 units square: 50 pixels
        return root;
    });
    manager->ShowPageByName("R", true);
    Object* content = manager->activePopUp->Content();
    int heldFrames = 0;
    for (int frame = 0; frame < 30 && content->localScale.x <= Page::transformScale; ++frame) {
        Frame();
        if (content->ActiveSelf()) ++heldFrames;
    }
    EXPECT_GT(content->localScale.x, Page::transformScale) << "the pop-in began";
    EXPECT_GE(heldFrames, 2) << "asked in one frame, ready in the next";
    EXPECT_LE(heldFrames, 3);
    RasterTexture coin = cache.Get("art/icons/coin.svg", 50, 50, Ask::Ahead);
    EXPECT_TRUE(coin.texture && !coin.pending) << "rasterised before the page was first drawn";

    manager->BackToLastPage();
    Run(0.5);
    cache.Clear();
    manager->ShowPageByName("R", true);
    Frame();
    Frame();
    manager->BackToLastPage();  // gone while its picture is on a worker
    for (int frame = 0; frame < 2000 && cache.PendingCount() > 0; ++frame) {
        Frame();
        SDL_Delay(1);
    }
    EXPECT_EQ(cache.PendingCount(), 0u);
    EXPECT_EQ(manager->activePopUp.Get(), nullptr);
}

// What a pop-up sets moving as it opens (its rows dropping in) or as it is made (its cards bouncing in, enabled with
// it) waits while the pop-up is held unseen, and starts as it shows; on a page that is not held it starts at once.
TEST_F(PageTest, WhatAPopUpSetsMovingAsItOpensStartsAsItShows) {
    assets::SetFolders({VORN_ASSETS_DIR});
    TextureCache::Instance().Clear();
    templates::Register("PopUps/R", [](Object& parent) -> Object& {
        Object& root = MakePage(parent, "R", PageType::PopUp, true);
        root.Child(0).Add<Image>().sprite = "art/icons/coin.svg";  // held until it is rasterised
        MakeRect(root.Child(0), "Row", {100, 20});
        Object& card = MakeRect(root.Child(0), "Card", {100, 20});
        card.localScale = {1, 0.5f, 1};
        root.Get<Page>()->PlayOnceShown(DOScale(card, Vector3(1, 1, 1), 0.1));
        return root;
    });
    onShow = [](Page& page) {
        Object& row = page.Content()->Child(0);
        row.localScale = {1, 0.5f, 1};
        page.PlayOnceShown(DOScale(row, Vector3(1, 1, 1), 0.1));
    };
    manager->ShowPageByName("R", true);
    Object* content = manager->activePopUp->Content();
    const Object &row = content->Child(0), &card = content->Child(1);
    int heldFrames = 0;
    for (; heldFrames < 30 && content->localScale.x <= Page::transformScale; ++heldFrames) {
        EXPECT_EQ(row.localScale.y, 0.5f) << "still while held, frame " << heldFrames;
        EXPECT_EQ(card.localScale.y, 0.5f) << "still while held, frame " << heldFrames;
        Frame();
    }
    EXPECT_GE(heldFrames, 2) << "it was held";
    EXPECT_LT(heldFrames, 30) << "and shown";
    Run(0.2);
    EXPECT_EQ(row.localScale.y, 1) << "run once shown";
    EXPECT_EQ(card.localScale.y, 1);

    Object* page = manager->activePage->Content();  // the full page beneath, never held
    page->localScale = {1, 0.5f, 1};
    manager->activePage->PlayOnceShown(DOScale(*page, Vector3(1, 1, 1), 0.1));
    Run(0.2);
    EXPECT_EQ(page->localScale.y, 1);
}

TEST_F(PageTest, BackFromTheRootPageSendsTheExitEvent) {
    struct Exit : Component {
        int heard = 0;
        void Hear(const EventPayload&) { ++heard; }
    };
    Exit& exit = canvasObject->Add<Exit>();
    EventManager::Instance().RegisterGlobalEvent("ExitGameStateEvent", exit, &Exit::Hear);
    manager->BackToLastPage();
    EXPECT_EQ(exit.heard, 1);
    EXPECT_EQ(manager->activePage->pageName, "M");
}

TEST_F(PageTest, ClosingAllClosablePopUpsStopsAtAStackedOne) {
    manager->ShowPageByName("P", true);
    Run(0.1);
    manager->ShowPageByName("Q", true, {}, nullptr, false);
    Run(0.1);
    manager->GetPageByName("P")->isActivated = true;  // a stacked pop-up that is still shown
    manager->CloseAllCLosablePopUps();
    Run(0.1);
    EXPECT_FALSE(manager->activePopUp);
    EXPECT_EQ(Stack(), std::vector<std::string>{"M"});
}

TEST_F(PageTest, APopUpThatGoesWithItsSceneTakesNoBackStepAndFullPagesCleanUpOnce) {
    manager->ShowPageByName("P", true);
    Run(0.1);
    SceneManager::Instance().Register("Other", [](Scene&) {});
    SceneManager::Instance().Load("Other");
    EXPECT_EQ(counts["M"].destroys, 1);
    EXPECT_EQ(counts["N"].destroys, 1);
    EXPECT_EQ(counts["P"].destroys, 1);
    EXPECT_EQ(counts["M"].focuses, 0) << "no back step into a dying scene";
}

TEST_F(PageTest, APageWithNoManagerNeverSetsItselfUp) {
    Destroy(*manager);
    Frame();
    ASSERT_EQ(PageManager::Instance, nullptr);
    Object& orphan = MakeRect(*canvasObject, "Orphan", {10, 10});
    TestPage& page = orphan.Add<TestPage>();
    page.pageName = "Orphan";
    Run(0.2);
    EXPECT_EQ(counts["Orphan"].events, 0);
    EXPECT_EQ(counts["Orphan"].properties, 0);
}

}  // namespace
}  // namespace vorn
