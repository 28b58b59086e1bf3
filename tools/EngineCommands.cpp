#include "Commands.h"

int RunEnginePerft(const Arguments&) {
    return 1;
}
int RunEngineDivide(const Arguments&) {
    return 1;
}
int RunEngineSearch(const Arguments&) {
    return 1;
}
int RunEngineBench(const Arguments&) {
    return 1;
}
