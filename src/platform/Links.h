#pragma once
// Opening URLs (web pages, store pages, "mailto:" links) with the desktop's opener. Every URL asked for is
// recorded; in record-only mode (the headless player) nothing is opened. EscapeURL is in platform/Url.h.
#include <string>
#include <vector>

#include "platform/Url.h"

namespace vorn {

class Links {
  public:
    // False when the desktop's opener failed (logged). Always true in record-only mode.
    static bool OpenURL(const std::string& url);
    static void SetRecordOnly(bool recordOnly);
    // The URLs asked for since the last Take, in order.
    static std::vector<std::string> TakeOpened();
};

}  // namespace vorn
