/*
 * Adds the code and name a book finds for a game to that game's tags, through one helper that
 * serves both kinds of tag list.
 */
#include "ChessBrd/openings/OpeningTags.h"

#include "ChessBrd/openings/OpeningBook.h"

#include <algorithm>

namespace {

bool HasOpeningTag(const std::vector<PgnTag>& tags) {
    return std::any_of(tags.begin(), tags.end(), [](const PgnTag& tag) {
        return tag.Name == "ECO" || tag.Name == "Opening";
    });
}

void AddOpeningTags(std::vector<PgnTag>& tags, const TChessGame& game, const TOpeningBook& book) {
    // This also makes a second call harmless, as it finds the tags the first one added and leaves
    // them, even if the game has moved on.
    if (HasOpeningTag(tags))
        return;
    if (const auto opening = book.OpeningOf(game)) {
        tags.push_back({"ECO", std::string(opening->Eco)});
        tags.push_back({"Opening", std::string(opening->Name)});
    }
}

} // namespace

void AddOpeningTags(PgnHeader& header, const TChessGame& game, const TOpeningBook& book) {
    AddOpeningTags(header.More, game, book);
}

void AddOpeningTags(PgnKeptGame& kept, const TChessGame& game, const TOpeningBook& book) {
    AddOpeningTags(kept.Tags, game, book);
}
