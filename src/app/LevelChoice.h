#pragma once

// The Level menu: one item for each playing level, the chosen one checked, played by the
// arbiter from its next search on and kept in the settings. While another engine is the
// opponent, the five levels above the Beginner give it a strength, which the items show.

#include "ChessBrd/engine/PlayingLevels.h"

#include <QObject>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>

class QAction;
class TGameArbiter;
class TSettings;
class TUciEngineRunner;

class TLevelChoice : public QObject {
    Q_OBJECT

public:
    // The menu's items in the order of the ladder.
    using TItems = std::array<QAction*, PlayingLevels.size()>;

    TLevelChoice(const TItems& items, TGameArbiter& arbiter, TSettings& choices,
                 std::function<void()> keepChoices);

    // The level at this place of the ladder.
    void Select(std::size_t level);
    // The level of this setting, as the settings keep it; a setting of no level changes nothing.
    void SelectSetting(int setting);
    // The chosen level's name, as a saved game names the computer's strength.
    QString Name() const;
    // 0 for Very Easy to 4 for Very Difficult; none for the Beginner.
    std::optional<int> StrengthStep() const;
    // Each item with what it sets in the other engine that plays, once the engine has told what
    // it offers; else its name alone.
    void ShowStrengths(const TUciEngineRunner* rival);

signals:
    void Chosen();

private:
    static std::optional<int> StepOf(std::size_t level);
    static QString Caption(std::size_t level);

    TItems Items;
    TGameArbiter& Arbiter;
    TSettings& Choices;
    std::function<void()> KeepChoices;
    std::size_t Current = 0;
};
