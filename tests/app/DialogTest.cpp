/*
 * Builds the help and about dialogs and checks their texts, fonts, fixed sizes and links, and that
 * Enter closes them. The fixture's helpers find controls by object name, so the tests depend on
 * names such as Label1 and BitBtn1. Each test makes its own dialog, while the font substitutes are
 * installed once for the whole suite.
 */
#include "Fonts.h"
#include "TextFit.h"
#include "UrlCatcher.h"
#include "uAbout.h"
#include "uHelp.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class DialogTest : public testing::Test {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutes(); }

    static QLabel& LabelOf(QDialog& dialog, const char* name) {
        auto* label = dialog.findChild<QLabel*>(name);
        EXPECT_NE(label, nullptr) << name;
        return *label;
    }
    static void ExpectFixedSize(QDialog& dialog, QSize size) {
        EXPECT_EQ(dialog.size(), size);
        // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
        EXPECT_EQ(dialog.minimumSize(), size);
        EXPECT_EQ(dialog.maximumSize(), size);
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);
    }
    // Leaves the dialog closed, so a test calls it last.
    static void ExpectEnterAccepts(QDialog& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* ok = dialog.findChild<QPushButton*>("BitBtn1");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "&OK");
        EXPECT_TRUE(ok->isDefault());
        // The key goes to the dialog, not to the button: the dialog itself clicks its default
        // button, which is why isDefault matters above.
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
    }
};

} // namespace

TEST_F(DialogTest, QuickHelpAsksAndAnswersTheFiveQuestions) {
    TFHelp help;
    EXPECT_EQ(help.windowTitle(), "Quick Help");
    ExpectFixedSize(help, {415, 398});
    // Each entry tells whether the text is bold, as the questions are, and then the text itself.
    // The order is that of the label numbers.
    const std::vector<std::pair<bool, const char*>> lines{
        {true, "How to start the game?"},
        {false, "The white player starts the game. You are the white player. Everybody is "
                "waiting for your first move."},
        {true, "How to abort the actual game and to start a new session?"},
        {false, "Choose <New Game> in the file menu or press <Ctrl><N>."},
        {true, "How can I take back the last move?"},
        {false, "Choose <Move Backward> in the file menu or press <Ctrl><B>."},
        {true, "Can I select different levels?"},
        {false, "Yes. Have a look to the <Level> menu."},
        {true, "How can I terminate this application?"},
        {false, "Chose <Exit> from the file menu or press <Alt><F4>."},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        // Entry 0 belongs to Label1 and entry 9 to Label10.
        QLabel& label = LabelOf(help, ("Label" + std::to_string(i + 1)).c_str());
        EXPECT_EQ(label.text(), lines[i].second);
        EXPECT_EQ(label.font().bold(), lines[i].first) << lines[i].second;
        ExpectTextFits(label);
    }
    ExpectEnterAccepts(help);
}

// Below the five questions, what this version adds, each with its keys.
TEST_F(DialogTest, QuickHelpTellsWhatIsNew) {
    TFHelp help;
    QLabel& title = LabelOf(help, "Label11");
    EXPECT_EQ(title.text(), "What is new?");
    EXPECT_TRUE(title.font().bold());
    QLabel& news = LabelOf(help, "Label12");
    // Only these fragments must appear; the wording between them is free to change.
    for (const char* told :
         {"<Move List>", "<Left>, <Right>, <Home> or <End>", "replaces the rest",
          "Click a piece and then", "<Show Legal Moves>", "last move", "<Ctrl><F>", "after the end",
          "<Flip Board> or <Ctrl><T>", "grows with the window"})
        EXPECT_TRUE(news.text().contains(told)) << told;
    EXPECT_FALSE(news.font().bold());
    for (QLabel* label : {&title, &news})
        ExpectTextFits(*label);
    // A label's own position counts from its parent widget, so the parents are compared instead:
    // the news must start below the last answer. This relies on both parents lying in the same
    // widget.
    EXPECT_GT(news.parentWidget()->geometry().top(),
              LabelOf(help, "Label10").parentWidget()->geometry().bottom());
}

TEST_F(DialogTest, AboutTextsFitTheirLabelsAndTheTermsAreGreen) {
    TFAbout about;
    EXPECT_TRUE(about.windowTitle().startsWith("Kortalo"));
    ExpectFixedSize(about, {415, 248});
    for (int i = 1; i <= 8; ++i) {
        QLabel& label = LabelOf(about, ("Label" + std::to_string(i)).c_str());
        EXPECT_FALSE(label.text().isEmpty()) << i;
        ExpectTextFits(label);
    }
    // The same green as clGreen, RGB(0, 128, 0).
    for (const char* terms : {"Label7", "Label8"})
        EXPECT_EQ(LabelOf(about, terms).palette().color(QPalette::WindowText), QColor(0, 128, 0));
    ExpectEnterAccepts(about);
}

TEST_F(DialogTest, BothWebAddressesOpenTheMakersPageAndTheDialogStaysOpen) {
    // Made before the first click, since the addresses are read from its Opened list afterwards.
    UrlCatcher catcher;
    TFAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    for (const char* link : {"Label3", "Label6"}) {
        QLabel& label = LabelOf(about, link);
        EXPECT_TRUE(label.font().underline()) << link;
        EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor) << link;
        QTest::mouseClick(&label, Qt::LeftButton);
        // Checked after each click, as the next label is clicked in the same dialog.
        EXPECT_TRUE(about.isVisible()) << link;
    }
    // Fatal on a wrong count: with an empty list the loop below would check nothing and still
    // pass.
    ASSERT_EQ(catcher.Opened.size(), 2);
    for (const QUrl& url : catcher.Opened) {
        // Only scheme and host are compared, so the path may differ between the two links.
        EXPECT_EQ(url.scheme(), "https");
        EXPECT_EQ(url.host(), "kortalo.org");
    }
}
