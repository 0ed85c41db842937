#pragma once
// Opens pages by name, closes what has to give way, and keeps the back stack. One per scene with an interface.
#include <string>
#include <vector>

#include "ui/Page.h"

namespace vorn {

class Canvas;

class PageManager : public Component {
  public:
    struct PagePlacement {
        std::string pageName;
        Object* parent = nullptr;
    };

    static inline PageManager* Instance = nullptr;

    Weak<Page> activePage;
    Weak<Page> activePopUp;
    std::vector<Weak<Page>> pageList;
    // One entry of the back stack. The name and type stay known when the page itself is gone.
    struct StackEntry {
        Weak<Page> page;
        std::string name;
        PageType type = PageType::None;
    };
    std::vector<StackEntry> pageStack;  // the back is the top
    bool adjustingPage = false;
    Canvas* canvas = nullptr;
    std::vector<PagePlacement> pageOfResourceByParent;
    std::string defaultSortingLayerName;

    void ShowPageByName(const std::string& pageName, bool saveLast = false, PageData data = {},
                        Object* parent = nullptr, bool changeBeforePageState = true, bool flushStack = false,
                        bool showInCostumeLayer = false, const std::string& sortingLayerName = "");
    void BackToLastPage(PageData data = {}, bool focus = true);
    void CloseAllCLosablePopUps();
    Page* GetActivePage() const;
    Page* GetPageByName(const std::string& pageName) const;
    void AddPage(Page& newPage);
    void RemovePage(Page& lastPage);
    void SetActivePage(Page* page, PageData data);
    void SetActivePage(const std::string& pageName, PageData data);
    void ChangePageState(const std::string& pageName, bool state);
    void SetPageState(Page& newPage);

    void Awake() override;
    void OnDestroy() override;

  private:
    Page* GetPage(const std::string& pageName, Object* parent);
    Page* LoadPage(const std::string& pageName, Object* parent);
    void AdjustingPageToFree(float delayTime);
    static Task WaitToAdjustingLastPage(PageManager* self, std::string pageName, bool saveLast, PageData data);
    static Task FreeAfter(PageManager* self, float delayTime);
    void SetBackToLastFromPopUp(const PageData& data, bool focus);
    void SetBackToLastFromPage(const PageData& data, bool focus);
    void SaveBackStack();
    void SetSortingLayer(bool showInCostumeLayer, const std::string& sortingLayerName);
    static StackEntry Entry(Page& page) { return {Weak<Page>(&page), page.pageName, page.pageType}; }
    bool TopNamed(const std::string& name) const;
    int busyGeneration = 0;
};

}  // namespace vorn
