#include "Commands.h"

int RunBoardDivide(const Arguments&) {
    return 1;
}
