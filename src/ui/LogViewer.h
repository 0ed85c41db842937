#pragma once
// The developer's log viewer: the latest log lines in a scrolling list.
#include <deque>
#include <string>

#include "ui/Page.h"

namespace vorn {

// Keeps the latest lines of the log for the viewer.
class LogBook {
  public:
    static constexpr size_t capacity = 300;
    static void Install();
    static void Uninstall();
    static std::deque<std::string> Lines();
};

class LogViewerController : public Page {
  public:
    Object* list = nullptr;  // the content of the scrolling list
    Object* caption = nullptr;
    void ShowPage(const PageData& data) override;
    void Fill();
};

Object& LogViewerView(Object& parent);

}  // namespace vorn
