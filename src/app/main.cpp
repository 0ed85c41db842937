#include <cstdio>

int main() {
    std::puts("Vorn");
}
