#pragma once
// The request process. The web library brings TLS and name libraries that, once loaded, never leave a process
// (they mark themselves so), some 4 MiB resident for the rest of a run that may have sent one request at start-up.
// So the game sends no request itself: Web (platform/Web.h) starts this program again as its request process
// while requests are under way, and talks to it over a local socket (platform/WebWire.h). Only that process ever
// loads the web library; it runs the transfers and ends when the game hangs up.
//
// How a program becomes its request process: Web starts /proc/self/exe with `serveArgument` as its one argument and
// the socket as file `channel`. A function in .init_array (Web.cpp), which glibc calls with the program's arguments
// before any of the program's own static constructors and before main, sees that and calls Serve, which never
// returns. So every program that links the web layer (the game, the headless player, the tests, the benches) serves
// its own requests, none of them needs a call in its main, and none of the program's start-up runs in it.

namespace vorn::webprocess {

inline constexpr const char* serveArgument = "--serve-web-requests";
inline constexpr int channel = 3;

// Runs requests read on `socket` and writes their results back, until the game hangs up or sends anything
// malformed; then ends the process. Uses nothing that needs the program's static objects.
[[noreturn]] void Serve(int socket);

}  // namespace vorn::webprocess
