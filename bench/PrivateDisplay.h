#pragma once
// A private X display for the benchmarks: Xvfb on the first free number, watched for the windows it maps.
#include <sys/types.h>

#include <string>

struct _XDisplay;

namespace vorn {

class PrivateDisplay {
  public:
    PrivateDisplay();  // exits the program when Xvfb cannot start
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // The next top-level window mapped, or 0 after `seconds`.
    unsigned long NextMapped(double seconds);
    // True once the window shows more than one flat colour.
    bool ShowsAPicture(unsigned long window);
    // Moves the window to the screen's right edge, clear of a window mapped later in the middle (as SDL centres
    // one): a new window not yet drawn shows what the screen held beneath it, which would pass for its picture.
    void MoveAside(unsigned long window);
    // The window's picture as a PNG file.
    void Save(unsigned long window, const std::string& file);

    std::string name;  // ":N", for DISPLAY

  private:
    pid_t pid = -1;
    _XDisplay* display = nullptr;
};

}  // namespace vorn
