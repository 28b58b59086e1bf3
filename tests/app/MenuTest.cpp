/*
 * Drives the main window's menus and banner and checks the outcome on the board and the menu
 * items. The menus are compared with a table, entry by entry. Choosing a level has to change the
 * search depth, the beginner flag and the check marks together, while a click on the banner either
 * runs a level or opens the web page. The fixture is built anew for each test, so a test can count
 * on starting at Easy, depth 2.
 */
#include "AppFixture.h"
#include "UrlCatcher.h"

#include <QMenuBar>
#include <QMouseEvent>
#include <QtTest/QTest>

using MenuTest = MainWindowFixture;

TEST_F(MenuTest, MenusHoldTheirItemsInOrderWithCaptionsAndShortcuts) {
    // An entry with an empty caption is a separator; its empty shortcut equals the empty key
    // sequence such an item has.
    struct Entry {
        const char* Caption;
        const char* Shortcut;
    };
    const std::vector<std::pair<const char*, std::vector<Entry>>> menus{
        {"&Game",
         {{"&New Game", "Ctrl+N"},
          {"New Game as &Black", "Ctrl+Shift+N"},
          {"", ""},
          {"Move &Backward", "Ctrl+B"},
          {"Move &Forward", "Ctrl+F"},
          {"Move &Now", "Ctrl+M"},
          {"", ""},
          {"&Open Game...", "Ctrl+O"},
          {"&Save Game...", "Ctrl+S"},
          {"Save Game &As...", "Ctrl+Shift+S"},
          {"", ""},
          {"&Exit", "Alt+F4"}}},
        {"&Level",
         {{"&Beginner", ""},
          {"&Very Easy", ""},
          {"Easy", ""},
          {"Medium", ""},
          {"Difficult", ""},
          {"Very Difficult", ""}}},
        {"&Opponent",
         {{"Kortalo", ""}, {"", ""}, {"&Add Engine...", ""}, {"&Remove Engine...", ""}}},
        {"&View", {{"Move &List", ""}, {"Show &Legal Moves", ""}, {"&Flip Board", "Ctrl+T"}}},
        {"&Help", {{"Quick &Help...", "F1"}, {"", ""}, {"&About...", "Ctrl+A"}}},
    };
    const QList<QAction*> bar = Window.findChild<QMenuBar*>("MainMenu1")->actions();
    ASSERT_EQ(bar.size(), qsizetype(menus.size()));
    for (size_t m = 0; m < menus.size(); ++m) {
        EXPECT_EQ(bar[m]->text(), menus[m].first);
        // The engines found on the machine come after Kortalo; OpponentTest checks them.
        QList<QAction*> items = bar[m]->menu()->actions();
        // The list is a copy, so dropping the items that carry data leaves the menu itself as it
        // is.
        items.removeIf([](const QAction* item) { return item->data().isValid(); });
        ASSERT_EQ(items.size(), qsizetype(menus[m].second.size())) << menus[m].first;
        for (size_t i = 0; i < size_t(items.size()); ++i) {
            SCOPED_TRACE(menus[m].second[i].Caption);
            EXPECT_EQ(items[i]->isSeparator(), *menus[m].second[i].Caption == '\0');
            EXPECT_EQ(items[i]->text(), menus[m].second[i].Caption);
            EXPECT_EQ(items[i]->shortcut(), QKeySequence(menus[m].second[i].Shortcut));
        }
    }
}

TEST_F(MenuTest, StartsAtEasyWithSearchDepthTwo) {
    EXPECT_EQ(Board().SearchDepth(), 2);
    EXPECT_FALSE(Board().Beginner());
    for (const char* level :
         {"Beginner1", "VeryEasy1", "Easy1", "Medium1", "Difficult1", "VeryDifficult1"})
        EXPECT_EQ(Item(level).isChecked(), std::string(level) == "Easy1") << level;
}

// The beginner searches one move deep, as Very Easy does, but plays as the beginner.
TEST_F(MenuTest, EachLevelSetsItsDepthAndCarriesTheOnlyCheckMark) {
    // Beginner stands on both sides of Very Easy: the depth stays 1 across both switches, so only
    // the beginner flag and the marks can show them. Easy comes last, because it is checked at the
    // start and choosing it first would change nothing.
    const std::vector<std::pair<const char*, int>> levels{
        {"Difficult1", 5},     {"Beginner1", 1}, {"VeryEasy1", 1}, {"Beginner1", 1},
        {"VeryDifficult1", 6}, {"Medium1", 3},   {"Easy1", 2}};
    for (const auto& [chosen, depth] : levels) {
        Item(chosen).trigger();
        EXPECT_EQ(Board().SearchDepth(), depth) << chosen;
        EXPECT_EQ(Board().Beginner(), std::string(chosen) == "Beginner1") << chosen;
        for (const auto& [level, unused] : levels)
            EXPECT_EQ(Item(level).isChecked(), level == chosen) << chosen << " " << level;
    }
}

// Triggering a checkable action on its own toggles it, so the mark stays only if the levels
// exclude one another or the window sets it again.
TEST_F(MenuTest, ChoosingTheCheckedLevelAgainKeepsItsMark) {
    Item("Easy1").trigger();
    EXPECT_TRUE(Item("Easy1").isChecked());
    EXPECT_EQ(Board().SearchDepth(), 2);
}

// The dark strip runs Medium where the web address does not cover it.
TEST_F(MenuTest, ClickOnTheStripBehindTheWebAddressRunsMedium) {
    QTest::mouseClick(&Find<QLabel>("Label2"), Qt::LeftButton, {}, QPoint(20, 1));
    EXPECT_EQ(Board().SearchDepth(), 3);
    EXPECT_TRUE(Item("Medium1").isChecked());
    EXPECT_FALSE(Item("Easy1").isChecked());
}

// The logo lies on the top strip, which opens the page too: one click must open it once.
TEST_F(MenuTest, EveryPartOfTheBannerThatLinksOpensTheMakersPageOnce) {
    UrlCatcher catcher;
    for (const char* link : {"Panel3", "Image1", "Label3"}) {
        // Emptied before each click, so that the size counts the openings of this click alone: a
        // click handled by both the logo and the strip would give 2.
        catcher.Opened.clear();
        QTest::mouseClick(&Find<QLabel>(link), Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_EQ(catcher.Opened.size(), 1) << link;
        EXPECT_EQ(catcher.Opened.front(), QUrl("https://kortalo.org/")) << link;
    }
    // Still the starting depth: none of the three clicks also ran a level.
    EXPECT_EQ(Board().SearchDepth(), 2);
}
