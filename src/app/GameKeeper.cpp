/*
 * Keeps the unfinished game as a PGN file with up to three extra tags and reads it back. Keep
 * builds the tag lines from the ply on show and the origin, puts them among the game's tags and
 * saves the text. Restore takes the first game of the file, removes the extra tags and replays the
 * moves, so a record that breaks the rules counts as unreadable. A format written by one helper is
 * parsed by another, and the two must change together.
 */
#include "GameKeeper.h"

#include "ChessBrd/pgn/PgnFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <sstream>

namespace {

const std::string ShownTag = "KortaloShown";
const std::string SaveToTag = "KortaloSaveTo";
const std::string SourceTag = "KortaloSource";

bool IsOwnTag(const PgnTag& tag) {
    return tag.Name == ShownTag || tag.Name == SaveToTag || tag.Name == SourceTag;
}

// A path as a tag's value: percent-encoded, so that it holds no space, quote or backslash.
std::string EncodedPath(const std::string& path) {
    return QByteArray::fromStdString(path).toPercentEncoding("/").toStdString();
}

// Reverses EncodedPath: "/a%20b.pgn" becomes "/a b.pgn".
std::string DecodedPath(const std::string& value) {
    return QByteArray::fromPercentEncoding(QByteArray::fromStdString(value)).toStdString();
}

// "12 b": the position at move 12 with Black to move.
std::string ShownValue(Ply shown) {
    return std::to_string(MoveOfPly(shown)) + (WhiteOfPly(shown) ? " w" : " b");
}

// Parses what ShownValue writes: "12 b" gives PlyOf(12, false). A value such as "12 x" gives
// nothing, and the caller keeps its default.
std::optional<Ply> ShownOf(const std::string& value) {
    std::istringstream in(value);
    int move = 0;
    char side = 0;
    if (in >> move >> side && (side == 'w' || side == 'b'))
        return PlyOf(move, side == 'w');
    return std::nullopt;
}

// Five fields parted by spaces, for example "120 480 9000 77 /a%20b.pgn". The path must be
// encoded, as SourceOf reads it as a single word.
std::string SourceValue(const PgnGameSource& source) {
    return std::to_string(source.Begin) + " " + std::to_string(source.End) + " " +
           std::to_string(source.Stamp.Size) + " " + std::to_string(source.Stamp.Hash) + " " +
           EncodedPath(source.Path);
}

std::optional<PgnGameSource> SourceOf(const std::string& value) {
    std::istringstream in(value);
    PgnGameSource source;
    std::string path;
    // A missing or non-numeric field fails the whole value, so no half-filled source is returned.
    if (!(in >> source.Begin >> source.End >> source.Stamp.Size >> source.Stamp.Hash >> path))
        return std::nullopt;
    source.Path = DecodedPath(path);
    return source;
}

std::string TagLine(const std::string& name, const std::string& value) {
    return "[" + name + " \"" + value + "\"]\n";
}

std::string OwnTagLines(Ply shown, const TGameOrigin& origin) {
    std::string lines = TagLine(ShownTag, ShownValue(shown));
    if (!origin.SaveTo.isEmpty())
        lines += TagLine(SaveToTag, EncodedPath(QFile::encodeName(origin.SaveTo).toStdString()));
    if (origin.Source)
        lines += TagLine(SourceTag, SourceValue(*origin.Source));
    return lines;
}

// The program's own tags follow the game's, before the blank line that ends them.
std::string WithOwnTags(const std::string& pgnText, const std::string& lines) {
    const std::size_t end = pgnText.find("\n\n");
    // Without a blank line there is no tag section to join, so the lines go in front with a blank
    // line of their own.
    if (end == std::string::npos)
        return lines + "\n" + pgnText;
    std::string text = pgnText;
    // end is the first of the two newlines, so the lines go in between them; each brings its own
    // newline, and the second one still makes the blank line after the tags.
    text.insert(end + 1, lines);
    return text;
}

// The game of the kept text, its own tags read and taken out of the game's.
std::optional<TKeptGame> KeptGameOfText(PgnGameText text) {
    std::vector<PgnTag> own;
    std::ranges::copy_if(text.Tags, std::back_inserter(own), IsOwnTag);
    // Must come before KeptGameOf below, or the program's tags would be handed over as tags of the
    // game.
    std::erase_if(text.Tags, IsOwnTag);
    PgnSyntaxError error;
    std::optional<TChessGame> game = ReplayPgnGame(text, error);
    if (!game)
        return std::nullopt;
    // The last position is the default, which stands when the shown tag is absent or unreadable.
    TKeptGame kept{*game, game->LastPly(), QString(), std::nullopt};
    for (const PgnTag& tag : own) {
        if (tag.Name == ShownTag)
            kept.Shown = ShownOf(tag.Value).value_or(kept.Shown);
        else if (tag.Name == SaveToTag)
            kept.SaveTo = QFile::decodeName(QByteArray::fromStdString(DecodedPath(tag.Value)));
        else if (const std::optional<PgnGameSource> source = SourceOf(tag.Value))
            kept.Opened = TOpenedGame{KeptGameOf(text, *game), *source};
    }
    return kept;
}

} // namespace

QString TGameKeeper::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/kortalo/unfinished-game.pgn";
}

std::optional<TKeptGame> TGameKeeper::Restore() const {
    if (!QFileInfo::exists(Path))
        return std::nullopt;
    std::string problem;
    const auto games = ReadPgnFile(QFile::encodeName(Path).toStdString(), problem);
    std::optional<TKeptGame> kept = games ? KeptGameOfText(games->front()) : std::nullopt;
    if (!kept) {
        // QFile::rename does not overwrite, so an earlier damaged file has to go first.
        QFile::remove(DamagedPath());
        QFile::rename(Path, DamagedPath());
    }
    return kept;
}

bool TGameKeeper::Keep(const std::string& pgnText, Ply shown, const TGameOrigin& origin,
                       std::string& problem) const {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(Path).path())) {
        problem =
            "cannot create the folder " + QFile::encodeName(QFileInfo(Path).path()).toStdString();
        return false;
    }
    return SaveTextFile(QFile::encodeName(Path).toStdString(),
                        WithOwnTags(pgnText, OwnTagLines(shown, origin)), problem);
}

void TGameKeeper::Clear() const {
    QFile::remove(Path);
}
