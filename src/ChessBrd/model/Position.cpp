#include "ChessBrd/model/ChessGame.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

constexpr std::string_view BoardLetters = " PNBRQKpnbrqk";

void PutStartPlacement(std::array<char, 66>& board) {
    board[0] = '_';
    std::copy_n(StartPlacement, 64, board.begin() + 1);
    board[65] = '\0';
}

std::string ToLower(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// (m, White) before (m, Black) before (m + 1, White), counted from (1, White) = 0.
std::size_t RecordIndex(int move, bool white) {
    return std::size_t(2 * (move - 1) + (white ? 0 : 1));
}

} // namespace

std::string TChessGame::Position() const {
    return std::string(Board.data() + 1);
}

TChessGame::TChessGame() {
    NewGame();
}

void TChessGame::SetPosition(const std::string& text) {
    std::fill(Board.begin(), Board.begin() + 65, ' ');
    Board[65] = '\0';
    std::size_t length = std::min<std::size_t>(text.size(), 64);
    for (std::size_t i = 0; i < length && text[i] != '\0'; ++i)
        if (BoardLetters.find(text[i]) != std::string_view::npos)
            Board[i + 1] = text[i];
    std::string keyword = ToLower(text);
    if (keyword == "init" || keyword == "newgame")
        PutStartPlacement(Board);
    StartFreshRecord();
}

bool TChessGame::IsEnPassantRank(Square sq) {
    return (sq >= A6 && sq <= H6) || (sq >= A3 && sq <= H3);
}

void TChessGame::SetEnPassant(Square value) {
    if (IsEnPassantRank(value))
        FEnPassant = value;
}

void TChessGame::NewGame() {
    PutStartPlacement(Board);
    FWhiteToMove = true;
    FCurrentMove = 1;
    StartFreshRecord();
    FEnPassant = None;
    FCastlingAllowed = AllCastlingRights;
}

const MoveInfo& TChessGame::RecordEntry(int move, bool white) const {
    static const MoveInfo NeverWritten;
    if (move < 1 || RecordIndex(move, white) >= GameRecord.size())
        return NeverWritten;
    return GameRecord[RecordIndex(move, white)];
}

MoveInfo& TChessGame::MutableRecordEntry(int move, bool white) {
    std::size_t index = RecordIndex(move, white);
    if (index >= GameRecord.size())
        GameRecord.resize(index + 1);
    return GameRecord[index];
}

// The position on the Board begins the record: nothing before it can be taken back to or
// counted as a repetition, nothing after it replayed.
void TChessGame::StartFreshRecord() {
    GameRecord.clear();
    FFirstMove = FLastMove = FShownMove = FCurrentMove;
    FFirstWhite = FLastWhite = FShownWhite = FWhiteToMove;
}

void TChessGame::RecordPosition(int move, bool white) {
    MoveInfo& entry = MutableRecordEntry(move, white);
    entry.Placement = Position();
    entry.Castling = FCastlingAllowed;
    entry.EnPassantSq = FEnPassant;
}

bool TChessGame::IsThreefoldRepetition() const {
    const std::string& current = RecordEntry(FCurrentMove, FWhiteToMove).Placement;
    // A position that is not on record yet has not stood anywhere before.
    if (current.empty())
        return false;
    std::size_t earlier = std::min(RecordIndex(FCurrentMove, FWhiteToMove), GameRecord.size());
    int count = 0;
    while (earlier-- > 0 && count < 2)
        if (GameRecord[earlier].Placement == current)
            ++count;
    return count >= 2;
}
