#include "ChessBrd/model/ChessGame.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view BoardLetters = " PNBRQKpnbrqk";

// A table, as a placement is read letter by letter for every position a game's writer spells.
constexpr std::array<bool, 256> BoardLetterTable = [] {
    std::array<bool, 256> table{};
    for (char c : BoardLetters)
        table[static_cast<unsigned char>(c)] = true;
    return table;
}();

bool IsBoardLetter(char c) {
    return BoardLetterTable[static_cast<unsigned char>(c)];
}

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
        if (IsBoardLetter(text[i]))
            Board[i + 1] = text[i];
    // Only a short text can be a keyword: a placement is not copied to look.
    if (text.size() <= std::string_view("newgame").size()) {
        const std::string keyword = ToLower(text);
        if (keyword == "init" || keyword == "newgame")
            PutStartPlacement(Board);
    }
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
    FHalfMoveClock = 0;
    StartFreshRecord();
    FEnPassant = None;
    FCastlingAllowed = AllCastlingRights;
}

void TChessGame::SetUp(const FenPosition& position) {
    SetPosition(position.Placement);
    FWhiteToMove = position.WhiteToMove;
    FCastlingAllowed = position.Castling;
    FEnPassant = IsEnPassantRank(position.EnPassant) ? position.EnPassant : None;
    FHalfMoveClock = position.HalfMoveClock;
    FCurrentMove = position.FullMoveNumber;
    // Only now, so that the record begins with the side to move and the move number given.
    StartFreshRecord();
}

FenPosition TChessGame::FenFields() const {
    return {Position(), FWhiteToMove, FCastlingAllowed, FEnPassant, FHalfMoveClock, FCurrentMove};
}

const MoveInfo& TChessGame::RecordEntry(int move, bool white) const {
    return RecordEntry(PlyOf(move, white));
}

const MoveInfo& TChessGame::RecordEntry(Ply ply) const {
    static const MoveInfo NeverWritten;
    const std::int64_t index = RecordIndex(ply);
    if (index < 0 || index >= std::int64_t(GameRecord.size()))
        return NeverWritten;
    return GameRecord[std::size_t(index)];
}

// Called for the position on the Board only.
MoveInfo& TChessGame::MutableRecordEntry(Ply ply) {
    // A host that turns the side to move on the record's first position stands before the
    // record: it starts there afresh.
    if (RecordIndex(ply) < 0)
        StartFreshRecord();
    const std::size_t index = std::size_t(RecordIndex(ply));
    if (index >= GameRecord.size())
        GameRecord.resize(index + 1);
    return GameRecord[index];
}

// The position on the Board begins the record: nothing before it can be taken back to or
// counted as a repetition, nothing after it replayed.
void TChessGame::StartFreshRecord() {
    GameRecord.clear();
    RecordIndexesByKey.clear();
    FFirstPly = FLastPly = FShownPly = CurrentPly();
}

void TChessGame::RecordPosition(Ply ply) {
    MoveInfo& entry = MutableRecordEntry(ply);
    // The placement always fills the board's 64 squares: copied without a string between.
    entry.Placement.assign(Board.data() + A8, 64);
    entry.Castling = FCastlingAllowed;
    entry.EnPassantSq = FEnPassant;
    entry.HalfMoveClock = FHalfMoveClock;
    std::vector<std::int64_t>& indexes = RecordIndexesByKey[RecordKey(entry)];
    const std::int64_t index = RecordIndex(ply);
    if (indexes.empty() || indexes.back() != index)
        indexes.push_back(index);
}

// A placement's 64 letters taken eight at a time: the key only sorts the record's positions
// into buckets, which SamePositionAs then compares in full.
std::uint64_t TChessGame::RecordKey(const MoveInfo& entry) {
    std::uint64_t key = entry.Castling.ToByte();
    for (std::size_t at = 0; at + 8 <= entry.Placement.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, entry.Placement.data() + at, 8);
        key = (key ^ word) * 0x9E3779B97F4A7C15ull;
        key ^= key >> 29;
    }
    return key;
}

// An en passant square counts only where a pawn could take there: a double step that no pawn
// can answer leaves the same position as any other move.
bool TChessGame::SamePositionAs(const MoveInfo& earlier, const MoveInfo& current) const {
    return earlier.Placement == current.Placement && earlier.Castling == current.Castling &&
           (earlier.EnPassantSq == current.EnPassantSq ||
            CapturableEnPassant(earlier.EnPassantSq) == CapturableEnPassant(current.EnPassantSq));
}

bool TChessGame::IsThreefoldRepetition() const {
    const MoveInfo& current = RecordEntry(CurrentPly());
    // A position that is not on record yet has not stood anywhere before.
    if (current.Placement.empty())
        return false;
    // Only the positions since the last capture or pawn move can be this one again, and of
    // those every second one, with the same side to move.
    const std::int64_t index = RecordIndex(CurrentPly());
    const std::int64_t oldest = std::max<std::int64_t>(0, index - current.HalfMoveClock);
    const auto written = RecordIndexesByKey.find(RecordKey(current));
    if (written == RecordIndexesByKey.end())
        return false;
    int count = 0;
    std::int64_t counted = -1; // an index written twice counts once
    for (auto earlier = written->second.rbegin(); earlier != written->second.rend() && count < 2;
         ++earlier)
        if (*earlier < index && *earlier >= oldest && (index - *earlier) % 2 == 0 &&
            *earlier != counted && SamePositionAs(GameRecord[std::size_t(*earlier)], current)) {
            counted = *earlier;
            ++count;
        }
    return count >= 2;
}
