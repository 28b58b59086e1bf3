#include <cstdio>

int main() {
    std::puts("usage: kortalo-tool");
    return 0;
}
