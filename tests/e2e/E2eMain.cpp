/*
 * Stores the three paths from the command line for Settings(), then runs the tests.
 */
#include "E2eSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {
E2eSettings Given;
}

const E2eSettings& Settings() {
    return Given;
}

// test_e2e <game binary> <piece set bitmap> <screenshot folder> [gtest options]
int main(int argc, char** argv) {
    // Removes gtest's options from argv, so the count below sees only the program and its paths.
    testing::InitGoogleTest(&argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <game> <piece set> <screenshot folder>\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    Given = {argv[1], argv[2], argv[3]};
    QDir().mkpath(Given.Artifacts);
    return RUN_ALL_TESTS();
}
