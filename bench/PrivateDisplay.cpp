/*
 * Runs an Xvfb server as a child process and uses one Xlib connection to watch, move and read the
 * windows on it. The constructor learns the display number through a pipe and subscribes to the
 * root window's events; NextMapped takes map events off that queue, and the ids it returns suit
 * the other methods. The destructor closes the connection before it ends and reaps the server.
 */
#include "PrivateDisplay.h"

#include <SDL_image.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace vorn {
namespace {
// A window may go before it is looked at (SDL makes its window again for OpenGL): not a reason to stop.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}
}  // namespace

PrivateDisplay::PrivateDisplay() {
    int fds[2];
    if (pipe(fds) != 0) std::exit(1);
    pid = fork();
    if (pid == 0) {
        // The kernel ends the server when the thread that forked it goes, even if the destructor
        // never runs.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        std::freopen("/dev/null", "w", stderr);
        std::string fd = std::to_string(fds[1]);
        // Wide enough for an 800-pixel window at the right edge beside a 540-pixel one in the middle.
        execlp("Xvfb", "Xvfb", "-screen", "0", "2200x1000x24", "-nolisten", "tcp", "-displayfd", fd.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // While the parent held this write end, the read below could not see end of file if execlp
    // failed, and would wait for ever.
    close(fds[1]);
    char text[32] = {};
    ssize_t n = read(fds[0], text, sizeof text - 1);
    close(fds[0]);
    if (n <= 0) {
        std::fprintf(stderr, "Xvfb did not start (apt-get install xvfb)\n");
        std::exit(2);
    }
    name = ":" + std::to_string(std::atoi(text));
    display = XOpenDisplay(name.c_str());
    if (!display) std::exit(2);
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
}

PrivateDisplay::~PrivateDisplay() {
    XCloseDisplay(display);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

unsigned long PrivateDisplay::NextMapped(double seconds) {
    auto start = std::chrono::steady_clock::now();
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) return event.xmap.window;
        }
        // XNextEvent blocks on an empty queue, so the queue is polled with XPending to keep the
        // deadline.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}

bool PrivateDisplay::ShowsAPicture(unsigned long window) {
    XSync(display, False);
    XWindowAttributes attributes;
    // XGetImage fails on a window that is not viewable.
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return false;
    unsigned long first = XGetPixel(image, 0, 0);
    bool varied = false;
    // Samples every third pixel both ways, at most 180 x 320 for a 540 x 960 window, and stops at
    // the first difference.
    for (int y = 0; y < image->height && !varied; y += 3)
        for (int x = 0; x < image->width && !varied; x += 3) varied = XGetPixel(image, x, y) != first;
    XDestroyImage(image);
    return varied;
}

void PrivateDisplay::MoveAside(unsigned long window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return;
    // On the 2200-pixel screen an 800-pixel window goes to x = 1400; a centred 540-pixel one spans
    // 830 to 1370.
    XMoveWindow(display, window, DisplayWidth(display, DefaultScreen(display)) - attributes.width, 0);
    XSync(display, False);
}

void PrivateDisplay::Save(unsigned long window, const std::string& file) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, image->width, image->height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; picture && y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            unsigned long p = XGetPixel(image, x, y);
            auto* to = static_cast<Uint8*>(picture->pixels) + y * picture->pitch + x * 4;
            // The pixel holds red in bits 16 to 23: 0x2A2A72 becomes 2A, 2A, 72, with alpha forced
            // opaque.
            to[0] = (p >> 16) & 0xFF, to[1] = (p >> 8) & 0xFF, to[2] = p & 0xFF, to[3] = 0xFF;
        }
    if (picture) IMG_SavePNG(picture, file.c_str());
    SDL_FreeSurface(picture);
    XDestroyImage(image);
}

}  // namespace vorn
