/*
 * Reads and writes the user's choices in a QSettings store. Load starts from the defaults in the
 * class and replaces a number, a Boolean or the window's place only when the stored value passes
 * its check, so one bad entry does not cost the others. Save writes under the same keys and syncs.
 */
#include "Settings.h"

#include <QSettings>
#include <algorithm>

namespace {

// No screen comes near it: a larger size is a damaged value.
constexpr int LargestWindowSide = 16384;

// Load and Save share these keys. After a change to one, the value kept under the old key is no
// longer found and the default applies.
const char DepthKey[] = "Game/SearchDepth";
const char SideKey[] = "Game/UserPlaysWhite";
const char PositionKey[] = "Window/Position";
const char SizeKey[] = "Window/Size";
const char AboutKey[] = "Start/AboutShown";
const char LegalMovesKey[] = "View/ShowLegalMoves";
const char MoveListKey[] = "View/MoveListShown";
const char EnginesKey[] = "Opponent/AddedEngines";
const char OpponentKey[] = "Opponent/Program";

// A settings file keeps Booleans as the words true and false; anything else is damage.
bool ReadBool(const QSettings& store, const char* key, bool fallback) {
    // A missing key gives an empty word and so the fallback, as does "1" or "True".
    const QString word = store.value(key).toString();
    if (word == "true" || word == "false")
        return word == "true";
    return fallback;
}

int ReadDepth(const QSettings& store, int fallback) {
    bool isNumber = false;
    const int depth = store.value(DepthKey).toString().toInt(&isNumber);
    const bool isLevel = std::ranges::any_of(
        PlayingLevels, [depth](const TPlayingLevel& level) { return level.Setting() == depth; });
    // toInt gives 0 for text that is not a number, so isNumber is needed to tell that from a
    // stored 0.
    return isNumber && isLevel ? depth : fallback;
}

bool IsWindowSize(const QVariant& value) {
    if (value.typeId() != QMetaType::QSize)
        return false;
    const QSize size = value.toSize();
    // Both sides must lie in 1 to 16384: 800 by 0 is refused, and so is 16385 by 600.
    return size.width() > 0 && size.height() > 0 && size.width() <= LargestWindowSide &&
           size.height() <= LargestWindowSide;
}

} // namespace

TSettings TSettings::Load(QSettings& store) {
    TSettings settings;
    if (store.status() != QSettings::NoError)
        return settings;
    settings.SearchDepth = ReadDepth(store, settings.SearchDepth);
    settings.UserPlaysWhite = ReadBool(store, SideKey, settings.UserPlaysWhite);
    settings.AboutShown = ReadBool(store, AboutKey, settings.AboutShown);
    settings.ShowLegalMoves = ReadBool(store, LegalMovesKey, settings.ShowLegalMoves);
    settings.MoveListShown = ReadBool(store, MoveListKey, settings.MoveListShown);
    settings.AddedEngines = store.value(EnginesKey).toStringList();
    settings.Opponent = store.value(OpponentKey).toString();
    const QVariant position = store.value(PositionKey);
    const QVariant size = store.value(SizeKey);
    // Position and size are taken together or not at all. If either is bad, WindowSize stays
    // invalid, which also tells Save that there is nothing to write.
    if (position.typeId() == QMetaType::QPoint && IsWindowSize(size)) {
        settings.WindowPosition = position.toPoint();
        settings.WindowSize = size.toSize();
    }
    return settings;
}

void TSettings::Save(QSettings& store) const {
    store.setValue(DepthKey, SearchDepth);
    store.setValue(SideKey, UserPlaysWhite);
    store.setValue(AboutKey, AboutShown);
    store.setValue(LegalMovesKey, ShowLegalMoves);
    store.setValue(MoveListKey, MoveListShown);
    store.setValue(EnginesKey, AddedEngines);
    store.setValue(OpponentKey, Opponent);
    // Without a valid size, the place already in the store is left as it was.
    if (WindowSize.isValid()) {
        store.setValue(PositionKey, WindowPosition);
        store.setValue(SizeKey, WindowSize);
    }
    store.sync();
}
