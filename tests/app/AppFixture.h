#pragma once

#include "ChessBrd/ChessBrd.h"
#include "Fonts.h"
#include "QuestionAnswerer.h"
#include "uMain.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A main window as the program creates it, with handles on its controls by their names.
class MainWindowFixture : public testing::Test {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutes(); }

    template <typename Control>
    Control& Find(const char* name) {
        auto* control = Window.findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    TChessBrd& Board() { return Find<TChessBrd>("ChessBrd1"); }
    QAction& Item(const char* name) { return Find<QAction>(name); }
    QLabel& Panel(const char* name) { return Find<QLabel>(name); }

    // What the user sees of Move Backward when the Game menu opens.
    bool MoveBackwardOffered() {
        emit Find<QMenu>("Game1").aboutToShow();
        return Item("MoveBack1").isEnabled();
    }

    // Sets up a position from FEN; the engine plays neither side so that moves stay ours.
    void SetUpPosition(const std::string& fen);
    // Plays moves such as "e2e4" on the board, each of which must be accepted.
    void Play(const std::vector<std::string>& moves);

    // Before the window: it answers the questions of every window of the test.
    QuestionAnswerer Answerer;
    TFMain Window;
};
