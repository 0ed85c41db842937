// vorn_drive: the headless player. Reads commands from standard input until it ends.
#include <cstdio>
#include <iostream>

#include "drive/Driver.h"

int main(int argc, char** argv) {
    std::string error;
    bool help = false;
    auto options = vorn::Driver::ParseArguments(argc, argv, error, help);
    if (!options) {
        if (help) return 0;
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    vorn::Driver driver(*options);
    if (!driver.Started()) {
        std::fprintf(stderr, "%s\n", driver.StartError().c_str());
        return 1;
    }
    for (std::string line; std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::cout << vorn::Driver::ReplyLine(driver.Execute(line)) << std::endl;
        if (driver.Failed()) break;  // the game ended itself with an error (a broken asset, say)
    }
    return driver.Failed() ? 1 : 0;
}
