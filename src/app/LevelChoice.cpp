/*
 * Turns a place on the ladder into the arbiter's level, the stored search depth and the checked
 * menu item. SelectSetting finds the place for a stored setting and goes through Select, so a
 * restored level is also saved and announced. The same index serves PlayingLevels and the menu
 * items, so both must keep one order.
 */
#include "LevelChoice.h"

#include "ChessBrd/arbiter/GameArbiter.h"
#include "ChessBrd/uci/UciEngineRunner.h"
#include "Settings.h"
#include "UciEngines.h"

#include <QAction>

// The settings keep the Beginner as the arbiter's level for it.
static_assert(TSettings::BeginnerDepth == TGameArbiter::BeginnerLevel);

TLevelChoice::TLevelChoice(const TItems& items, TGameArbiter& arbiter, TSettings& choices,
                           std::function<void()> keepChoices)
    : Items(items), Arbiter(arbiter), Choices(choices), KeepChoices(std::move(keepChoices)) {
    ShowStrengths(nullptr);
}

// The level must be below PlayingLevels.size(), as nothing here checks it. Chosen comes last, so
// its listeners find the new level already set and stored.
void TLevelChoice::Select(std::size_t level) {
    Current = level;
    Arbiter.SetLevel(PlayingLevels[level].Setting());
    Choices.SearchDepth = PlayingLevels[level].Setting();
    for (QAction* item : Items)
        item->setChecked(item == Items[level]);
    KeepChoices();
    emit Chosen();
}

void TLevelChoice::SelectSetting(int setting) {
    for (std::size_t level = 0; level < PlayingLevels.size(); ++level)
        if (PlayingLevels[level].Setting() == setting)
            Select(level);
}

// The caption's '&' marks the menu's access key and is no part of the name.
QString TLevelChoice::Name() const {
    return Caption(Current).remove('&');
}

std::optional<int> TLevelChoice::StrengthStep() const {
    return StepOf(Current);
}

void TLevelChoice::ShowStrengths(const TUciEngineRunner* rival) {
    for (std::size_t level = 0; level < PlayingLevels.size(); ++level) {
        const std::optional<int> step = StepOf(level);
        Items[level]->setText(LevelCaption(
            Caption(level), rival && step ? rival->StrengthOfStep(*step) : std::nullopt));
    }
}

// The Beginner is always the built-in engine; the levels above it count from 0.
std::optional<int> TLevelChoice::StepOf(std::size_t level) {
    if (PlayingLevels[level].Beginner)
        return std::nullopt;
    // Place 1 gives step 0 and place 5 gives step 4, which relies on the Beginner standing at
    // place 0.
    return int(level) - 1;
}

QString TLevelChoice::Caption(std::size_t level) {
    const std::string_view caption = PlayingLevels[level].Caption;
    return QString::fromUtf8(caption.data(), qsizetype(caption.size()));
}
