/*
 * Hands the command line to RunGame and returns its result as the exit code.
 */
#include "app/App.h"

int main(int argc, char** argv) {
    return vorn::RunGame(argc, argv);
}
