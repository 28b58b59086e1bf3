#include "ChessBrd/engine/UciSession.h"

#include "ChessBrd/engine/EngineNotation.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace {

constexpr int MateScore = 10000;
constexpr int MateThreshold = MateScore - 1000;
// Of a clock without a "movestogo": the moves still to come that its time is shared among.
constexpr int MovesLeftGuess = 30;

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// A whole word of digits, at least zero.
// Any longer time is as good as none, and longer ones overflow the clock's nanoseconds.
constexpr long long LongestTimeMs = 1'000'000'000; // about eleven days

bool ReadCount(const std::string& text, long long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string JoinedWords(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to && i < words.size(); ++i)
        text += (text.empty() ? "" : " ") + words[i];
    return text;
}

std::string ScoreText(int score) {
    if (score > MateThreshold)
        return "mate " + std::to_string((MateScore - score + 1) / 2);
    if (score < -MateThreshold) {
        const int moves = (MateScore + score) / 2;
        return moves == 0 ? "mate 0" : "mate -" + std::to_string(moves);
    }
    return "cp " + std::to_string(score);
}

} // namespace

TUciSession::TUciSession(Output output, int maxDepth, std::uint32_t seed)
    : Send(std::move(output)), MaxDepth(maxDepth), Current(*EnginePositionFromFen("startpos")),
      Beginner(seed) {}

TUciSession::~TUciSession() {
    StopSearch();
}

bool TUciSession::HandleLine(const std::string& line) {
    const Words words = SplitWords(line);
    if (words.empty())
        return true;
    const std::string& command = words[0];
    if (command == "quit") {
        StopSearch();
        return false;
    }
    if (command == "uci")
        Identify();
    else if (command == "isready")
        Say("readyok");
    else if (command == "ucinewgame")
        NewGame();
    else if (command == "setoption")
        SetOption(words);
    else if (command == "position")
        SetPosition(words);
    else if (command == "go")
        Go(words);
    else if (command == "stop")
        StopSearch();
    else
        Error("unknown command: " + command);
    return true;
}

void TUciSession::Say(const std::string& line) {
    std::lock_guard lock(OutputMutex);
    Send(line);
}

void TUciSession::Error(const std::string& message) {
    Say("info string error: " + message);
}

void TUciSession::Identify() {
    Say("id name Kortalo");
    Say("id author the Kortalo developers");
    Say("option name Level type spin default " + std::to_string(HighestLevel) + " min " +
        std::to_string(BeginnerLevel) + " max " + std::to_string(HighestLevel));
    Say("uciok");
}

void TUciSession::NewGame() {
    StopSearch();
    Engine = std::make_unique<TChessEngine>();
    Current = *EnginePositionFromFen("startpos");
}

void TUciSession::SetOption(const Words& words) {
    const auto name = std::find(words.begin(), words.end(), "name");
    const auto value = std::find(words.begin(), words.end(), "value");
    if (name == words.end() || value == words.end() || value < name) {
        Error("expected: setoption name NAME value VALUE");
        return;
    }
    const std::string option = Lowered(JoinedWords(words, std::size_t(name - words.begin()) + 1,
                                                   std::size_t(value - words.begin())));
    if (option != "level") {
        Error("unknown option: " + option);
        return;
    }
    long long level = -1;
    if (value + 1 == words.end() || !ReadCount(*(value + 1), level) || level < BeginnerLevel ||
        level > HighestLevel) {
        Error("Level must be " + std::to_string(BeginnerLevel) + " to " +
              std::to_string(HighestLevel));
        return;
    }
    Level = int(level);
}

// The position changes only when the whole line is understood.
void TUciSession::SetPosition(const Words& words) {
    StopSearch();
    const auto movesWord = std::find(words.begin(), words.end(), "moves");
    const std::size_t movesAt = std::size_t(movesWord - words.begin());
    std::optional<EnginePosition> position;
    if (words.size() >= 2 && words[1] == "startpos" && movesAt <= 2)
        position = EnginePositionFromFen("startpos");
    else if (words.size() >= 3 && words[1] == "fen")
        position = EnginePositionFromFen(JoinedWords(words, 2, movesAt));
    if (!position) {
        Error("expected: position startpos|fen FEN [moves MOVE...]");
        return;
    }
    for (std::size_t i = movesAt + 1; i < words.size(); ++i) {
        position = PositionAfter(*position, words[i]);
        if (!position) {
            Error("illegal move: " + words[i]);
            return;
        }
    }
    Current = *position;
}

std::optional<EnginePosition> TUciSession::PositionAfter(EnginePosition position,
                                                         const std::string& move) {
    Rules->LoadPosition(position);
    Rules->GenerateMoves();
    for (const MoveEntry& entry : Rules->MovesAtPly()) {
        if (MoveText(entry.Move) != move || !Rules->EngineMakeMove(entry.Move))
            continue;
        EnginePosition next = Rules->PositionOnBoard();
        next.Earlier = std::move(position.Earlier);
        next.Earlier.push_back(position.Placement);
        return next;
    }
    return std::nullopt;
}

void TUciSession::Go(const Words& words) {
    StopSearch();
    if (std::optional<SearchOrder> order = OrderFrom(words))
        StartSearch(*order);
}

// A clock gives a share of the time left, and half the increment; never more than half of it.
std::optional<TUciSession::SearchOrder> TUciSession::OrderFrom(const Words& words) {
    const TPlayingLevel& level = PlayingLevels[std::size_t(Level)];
    SearchOrder order{Current, std::min(level.Depth, MaxDepth), level.Beginner, {}};
    long long time[2] = {-1, -1};
    long long increment[2] = {0, 0};
    long long movesToGo = MovesLeftGuess;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "infinite") {
            order.Depth = MaxDepth;
            continue;
        }
        long long number = -1;
        const bool counted = i + 1 < words.size() && ReadCount(words[i + 1], number);
        long long* field = word == "wtime"       ? &time[0]
                           : word == "btime"     ? &time[1]
                           : word == "winc"      ? &increment[0]
                           : word == "binc"      ? &increment[1]
                           : word == "movestogo" ? &movesToGo
                                                 : nullptr;
        if (word == "depth" && counted && number >= 1) {
            order.Depth = int(std::min<long long>(number, MaxDepth));
            order.Beginner = false;
        } else if (word == "movetime" && counted) {
            order.TimeLimit = std::chrono::milliseconds(std::min(number, LongestTimeMs));
        } else if (field && counted) {
            *field = std::min(number, LongestTimeMs);
        } else {
            Error("go: cannot read " + word);
            return std::nullopt;
        }
        ++i;
    }
    const int side = Current.WhiteToMove ? 0 : 1;
    if (!order.TimeLimit && time[side] >= 0) {
        const long long share = time[side] / std::max(1LL, movesToGo) + increment[side] / 2;
        order.TimeLimit = std::chrono::milliseconds(std::max(1LL, std::min(share, time[side] / 2)));
    }
    return order;
}

void TUciSession::StartSearch(const SearchOrder& order) {
    {
        std::lock_guard lock(ClockMutex);
        SearchDone = false;
    }
    Engine->StopRequested = false;
    FinishedLine.clear();
    Searcher = std::thread([this, order] { Search(order); });
    if (order.TimeLimit && !order.Beginner)
        Clock = std::thread([this, limit = *order.TimeLimit] { WatchClock(limit); });
}

void TUciSession::Search(const SearchOrder& order) {
    if (order.Beginner)
        SearchAsBeginner(order);
    else
        SearchAtLevel(order);
    {
        std::lock_guard lock(ClockMutex);
        SearchDone = true;
    }
    SearchEnded.notify_all();
}

void TUciSession::SearchAtLevel(const SearchOrder& order) {
    Engine->IterationDone = [this](int depth) { ReportIteration(depth); };
    Engine->ChooseMove(order.Position, order.Depth);
    AnswerBestMove(order.Position);
}

void TUciSession::SearchAsBeginner(const SearchOrder& order) {
    const std::optional<EngineMove> move = Beginner.ChooseMove(*Engine, order.Position);
    if (move) {
        Say("info depth 1 pv " + MoveText(*move));
        FinishedLine = {*move};
    }
    AnswerBestMove(order.Position);
}

void TUciSession::ReportIteration(int depth) {
    const std::span<const EngineMove> line = Engine->BestLine();
    FinishedLine.assign(line.begin(), line.end());
    std::string text = "info depth " + std::to_string(depth) + " score " +
                       ScoreText(Engine->LastScore()) + " nodes " +
                       std::to_string(Engine->Nodes()) + " pv";
    for (EngineMove move : FinishedLine)
        text += " " + MoveText(move);
    Say(text);
}

void TUciSession::WatchClock(std::chrono::milliseconds limit) {
    std::unique_lock lock(ClockMutex);
    if (!SearchEnded.wait_for(lock, limit, [this] { return SearchDone; }))
        Engine->StopRequested = true;
}

// A search stopped before its first iteration ended still answers, with the first legal move;
// a position without one answers the null move.
void TUciSession::AnswerBestMove(const EnginePosition& position) {
    if (FinishedLine.empty()) {
        Rules->LoadPosition(position);
        Rules->GenerateMoves();
        for (const MoveEntry& entry : Rules->MovesAtPly())
            if (Rules->EngineMakeMove(entry.Move)) {
                FinishedLine = {entry.Move};
                break;
            }
    }
    Say("bestmove " + (FinishedLine.empty() ? std::string("0000") : MoveText(FinishedLine[0])));
}

void TUciSession::StopSearch() {
    Engine->StopRequested = true;
    WaitForSearch();
}

void TUciSession::WaitForSearch() {
    if (Searcher.joinable())
        Searcher.join();
    if (Clock.joinable())
        Clock.join();
}
