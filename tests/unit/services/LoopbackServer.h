#pragma once
// A loopback HTTP server on a free port, answering on its own thread; each test adds its routes first.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace vorn {

class LoopbackServer {
  public:
    LoopbackServer() { server.set_keep_alive_max_count(1); }
    ~LoopbackServer() { Stop(); }
    void Start() {
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        released = true;
        if (thread.joinable()) {
            server.stop();
            thread.join();
        }
    }
    std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // Holds a handler until the test ends (for time-outs).
    void Hold() const {
        while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    httplib::Server server;
    std::atomic<int> hits{0};
    std::atomic<bool> released{false};
    int port = 0;

  private:
    std::thread thread;
};

}  // namespace vorn
