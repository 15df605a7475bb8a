#include <cstdio>

int main() {
    std::puts("engine: running");
    return 0;
}
