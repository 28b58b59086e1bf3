/*
 * Finds the opening name for a position or a game by looking up position keys in a sorted table.
 * OpeningOf walks back through the game's record, PositionAt supplies each position, and NameOf
 * turns it into a key for the search.
 */
#include "ChessBrd/openings/OpeningBook.h"

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/openings/OpeningKey.h"

#include <algorithm>

namespace {

// The position of the record at ply, or nothing for one never written; the position on show
// is the board's own until the game records it.
std::optional<FenPosition> PositionAt(const TChessGame& game, Ply ply) {
    const MoveInfo& entry = game.RecordEntry(ply);
    if (entry.Placement.size() == 64)
        return FenPosition{entry.Placement, WhiteOfPly(ply), entry.Castling, entry.EnPassantSq};
    if (ply == game.ShownPly())
        return game.FenFields();
    return std::nullopt;
}

} // namespace

std::string TOpening::Title() const {
    return std::string(Eco) + " " + std::string(Name);
}

const TOpeningBook& TOpeningBook::Builtin() {
    static const TOpeningBook book(BuiltinOpeningEntries());
    return book;
}

std::optional<TOpening> TOpeningBook::NameOfKey(std::string_view key) const {
    // The binary search relies on the entries being sorted by Key. It yields the first key not
    // below the one sought, which may be a different key, hence the comparison after it.
    const auto found = std::lower_bound(
        Entries.begin(), Entries.end(), key,
        [](const OpeningEntry& entry, std::string_view k) { return entry.Key < k; });
    if (found == Entries.end() || found->Key != key)
        return std::nullopt;
    return TOpening{found->Eco, found->Name};
}

std::optional<TOpening> TOpeningBook::NameOf(const FenPosition& position) const {
    return NameOfKey(OpeningKey(position));
}

std::optional<TOpening> TOpeningBook::OpeningOf(const TChessGame& game, Ply ply) const {
    // Going backwards makes the first hit the deepest named position. A ply past the record's end
    // starts at LastPly, and one before FirstPly finds nothing.
    for (Ply at = std::min(ply, game.LastPly()); at >= game.FirstPly(); --at)
        if (const auto position = PositionAt(game, at))
            if (const auto opening = NameOf(*position))
                return opening;
    return std::nullopt;
}

std::optional<TOpening> TOpeningBook::OpeningOf(const TChessGame& game) const {
    return OpeningOf(game, game.ShownPly());
}
