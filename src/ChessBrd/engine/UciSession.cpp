#include "ChessBrd/engine/UciSession.h"

#include "ChessBrd/engine/EngineNotation.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>
#include <string_view>

namespace {

// Of a clock without a "movestogo": the moves still to come that its time is shared among.
constexpr int MovesLeftGuess = 30;

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// Any longer time is as good as none, and longer ones overflow the clock's nanoseconds.
constexpr long long LongestTimeMs = 1'000'000'000; // about eleven days

// A whole word of digits, at least zero.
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

// The bytes of a text other than printable ASCII as \xNN, so that an echo of the input can
// neither end its line nor hide in it.
std::string Printable(const std::string& text) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string printable;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f) {
            printable += char(c);
            continue;
        }
        printable += "\\x";
        printable += Digits[c >> 4];
        printable += Digits[c & 0xf];
    }
    return printable;
}

bool IsGoKeyword(const std::string& word) {
    static constexpr std::string_view Keywords[] = {
        "searchmoves", "ponder", "wtime", "btime", "winc",     "binc",
        "movestogo",   "depth",  "nodes", "mate",  "movetime", "infinite"};
    return std::find(std::begin(Keywords), std::end(Keywords), word) != std::end(Keywords);
}

} // namespace

TUciSession::TUciSession(Output output, int maxDepth, std::uint32_t seed, Clock now)
    : Send(std::move(output)), MaxDepth(maxDepth), Now(std::move(now)),
      Current(*EnginePositionFromFen("startpos")), Beginner(seed) {}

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
    else if (command == "ponderhit")
        PonderHit();
    else
        Error("unknown command: " + command);
    return true;
}

void TUciSession::Say(const std::string& line) {
    std::lock_guard lock(OutputMutex);
    Send(line);
}

void TUciSession::Error(const std::string& message) {
    Say("info string error: " + Printable(message));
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
    PositionRefused = false;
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

// The position changes only when the whole line is understood; a refused one leaves the one
// before it, which "go" then says it searches.
void TUciSession::SetPosition(const Words& words) {
    StopSearch();
    const std::size_t movesAt =
        std::size_t(std::find(words.begin(), words.end(), "moves") - words.begin());
    std::optional<EnginePosition> position = StartingPosition(words, movesAt);
    for (std::size_t i = movesAt + 1; position && i < words.size(); ++i)
        if (!PlayMove(*position, words[i])) {
            Error("illegal move: " + words[i]);
            position.reset();
        }
    PositionRefused = !position;
    if (position)
        Current = std::move(*position);
}

std::optional<EnginePosition> TUciSession::StartingPosition(const Words& words,
                                                            std::size_t movesAt) {
    if (words.size() >= 2 && words[1] == "startpos" && movesAt <= 2)
        return EnginePositionFromFen("startpos");
    if (words.size() < 3 || words[1] != "fen") {
        Error("expected: position startpos|fen FEN [moves MOVE...]");
        return std::nullopt;
    }
    std::string problem;
    std::optional<EnginePosition> position =
        ReachablePositionFromFen(JoinedWords(words, 2, movesAt), problem);
    if (!position)
        Error("not a position: " + problem);
    return position;
}

// The placement left behind joins the earlier ones in place: copying them for every move
// would make a long game's moves take time with the square of their number.
bool TUciSession::PlayMove(EnginePosition& position, const std::string& move) {
    const std::optional<EngineMove> legal = LegalMove(position, move);
    if (!legal)
        return false;
    Rules->EngineMakeMove(*legal);
    std::vector<EnginePosition::PlacementLetters> earlier = std::move(position.Earlier);
    earlier.push_back(position.Placement);
    position = Rules->PositionOnBoard();
    position.Earlier = std::move(earlier);
    return true;
}

// Leaves the rules' board on the position, for the move to be made there.
std::optional<EngineMove> TUciSession::LegalMove(const EnginePosition& position,
                                                 const std::string& move) {
    Rules->LoadPosition(position);
    Rules->GenerateMoves();
    for (const MoveEntry& entry : Rules->MovesAtPly()) {
        if (MoveText(entry.Move) != move || !Rules->EngineMakeMove(entry.Move))
            continue;
        Rules->EngineUnmakeMove();
        return entry.Move;
    }
    return std::nullopt;
}

// Every "go" ends in a "bestmove": a word it does not know is passed over, and a limit it cannot
// read is reported and left out.
void TUciSession::Go(const Words& words) {
    StopSearch();
    if (PositionRefused)
        Error("go: the last position was refused; searching the one before it");
    StartSearch(OrderFrom(words));
}

// A clock gives a share of the time left, and half the increment; never more than half of it.
// "mate N" bounds the depth at the 2N - 1 plies that a mate in N takes; "nodes", like a clock,
// cuts the level's search short and leaves the Beginner as it is.
TUciSession::SearchOrder TUciSession::OrderFrom(const Words& words) {
    SearchOrder order;
    order.Position = Current;
    const TPlayingLevel& level = PlayingLevels[std::size_t(Level)];
    order.Depth = std::min(level.Depth, MaxDepth);
    order.Beginner = level.Beginner;
    std::optional<long long> depthBound;
    long long time[2] = {-1, -1};
    long long increment[2] = {0, 0};
    long long movesToGo = MovesLeftGuess;
    long long nodes = -1;
    long long movetime = -1;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "infinite" || word == "ponder") {
            (word == "infinite" ? order.Infinite : order.Ponder) = true;
            continue;
        }
        if (word == "searchmoves") {
            i = ReadSearchMoves(words, i + 1, order) - 1;
            continue;
        }
        long long* field = word == "wtime"       ? &time[0]
                           : word == "btime"     ? &time[1]
                           : word == "winc"      ? &increment[0]
                           : word == "binc"      ? &increment[1]
                           : word == "movestogo" ? &movesToGo
                           : word == "nodes"     ? &nodes
                           : word == "movetime"  ? &movetime
                                                 : nullptr;
        const bool bounding = word == "depth" || word == "mate";
        if (!field && !bounding)
            continue;
        const bool valued = i + 1 < words.size() && !IsGoKeyword(words[i + 1]);
        long long number = -1;
        if (!valued || !ReadCount(words[i + 1], number) || (bounding && number < 1)) {
            Error("go: cannot read " + word + (valued ? " " + words[i + 1] : std::string()));
            i += valued ? 1 : 0;
            continue;
        }
        ++i;
        const long long count = std::min(number, LongestTimeMs);
        const long long plies = word == "mate" ? 2 * count - 1 : count;
        if (field)
            *field = count;
        else
            depthBound = std::min(depthBound.value_or(plies), plies);
    }
    if (order.Infinite)
        order.Depth = MaxDepth;
    if (depthBound) {
        order.Depth = int(std::min<long long>(*depthBound, MaxDepth));
        order.Beginner = false;
    }
    if (nodes >= 0 && !order.Beginner)
        order.NodeLimit = std::uint64_t(nodes);
    const int side = Current.WhiteToMove ? 0 : 1;
    if (movetime >= 0)
        order.TimeLimit = std::chrono::milliseconds(movetime);
    else if (time[side] >= 0) {
        const long long share = time[side] / std::max(1LL, movesToGo) + increment[side] / 2;
        order.TimeLimit = std::chrono::milliseconds(std::max(1LL, std::min(share, time[side] / 2)));
    }
    return order;
}

// The moves after "searchmoves" up to the next keyword; returns where that keyword is.
std::size_t TUciSession::ReadSearchMoves(const Words& words, std::size_t from, SearchOrder& order) {
    std::size_t i = from;
    for (; i < words.size() && !IsGoKeyword(words[i]); ++i) {
        if (const std::optional<EngineMove> move = LegalMove(order.Position, words[i]))
            order.SearchMoves.push_back(*move);
        else
            Error("go: searchmoves: illegal move: " + words[i]);
    }
    return i;
}

void TUciSession::StartSearch(const SearchOrder& order) {
    {
        std::lock_guard lock(StateMutex);
        State = {true,         order.Infinite || order.Ponder, order.Infinite,
                 order.Ponder, order.TimeLimit.has_value(),    false};
    }
    Engine->StopRequested = false;
    Engine->NodeLimit = order.NodeLimit.value_or(std::numeric_limits<std::uint64_t>::max());
    Engine->SearchMoves = order.SearchMoves;
    FinishedLine.clear();
    SearchStart = Now();
    Searcher = std::thread([this, order] { Search(order); });
    if (order.TimeLimit)
        Timer = std::thread([this, limit = *order.TimeLimit, stops = !order.Beginner] {
            WatchClock(limit, stops);
        });
}

void TUciSession::Search(const SearchOrder& order) {
    if (order.Beginner)
        SearchAsBeginner(order);
    else
        SearchAtLevel(order);
    HoldMoveUntilReleased(order);
    AnswerBestMove(order);
    {
        std::lock_guard lock(StateMutex);
        State.Answered = true;
    }
    StateChanged.notify_all();
}

void TUciSession::SearchAtLevel(const SearchOrder& order) {
    Engine->IterationDone = [this](int depth) { ReportIteration(depth); };
    Engine->ChooseMove(order.Position, order.Depth);
}

void TUciSession::SearchAsBeginner(const SearchOrder& order) {
    const std::optional<EngineMove> move = Beginner.ChooseMove(*Engine, order.Position);
    if (move) {
        Say("info depth 1 pv " + MoveText(*move));
        FinishedLine = {*move};
    }
}

// Under "infinite" and "ponder" the move waits for the command that releases it; a node limit
// that ended the search releases it too, as the clock does.
void TUciSession::HoldMoveUntilReleased(const SearchOrder& order) {
    std::unique_lock lock(StateMutex);
    State.Thinking = false;
    if (order.NodeLimit && Engine->Nodes() >= *order.NodeLimit)
        State.Holding = false;
    StateChanged.notify_all();
    StateChanged.wait(lock, [this] { return !State.Holding; });
}

void TUciSession::ReportIteration(int depth) {
    const std::span<const EngineMove> line = Engine->BestLine();
    FinishedLine.assign(line.begin(), line.end());
    const auto elapsed = Now() - SearchStart;
    const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
    const std::uint64_t nodes = Engine->Nodes();
    const std::uint64_t nps = nodes * 1'000'000 / std::uint64_t(std::max(1LL, micros));
    std::string text = "info depth " + std::to_string(depth) + " seldepth " +
                       std::to_string(Engine->SelectiveDepth()) + " score " +
                       ScoreText(Engine->LastScore()) + " nodes " + std::to_string(nodes) +
                       " nps " + std::to_string(nps) + " time " + std::to_string(micros / 1000) +
                       " pv";
    for (EngineMove move : FinishedLine) {
        text += ' ';
        text += MoveText(move);
    }
    Say(text);
}

// A pondering search's clock starts at "ponderhit". The Beginner is not cut short: it looks at
// each move once, and a halt would leave it blind.
void TUciSession::WatchClock(std::chrono::milliseconds limit, bool stopsEngine) {
    std::unique_lock lock(StateMutex);
    StateChanged.wait(lock, [this] { return !State.Pondering || State.Answered; });
    if (StateChanged.wait_for(lock, limit, [this] { return State.Answered; }))
        return;
    if (stopsEngine)
        Engine->StopRequested = true;
    State.Holding = false;
    StateChanged.notify_all();
}

// A search stopped before its first iteration ended still answers, with the first move it
// may choose; a position without one answers the null move.
void TUciSession::AnswerBestMove(const SearchOrder& order) {
    if (FinishedLine.empty() && !order.SearchMoves.empty())
        FinishedLine = {order.SearchMoves[0]};
    if (FinishedLine.empty()) {
        Rules->LoadPosition(order.Position);
        Rules->GenerateMoves();
        for (const MoveEntry& entry : Rules->MovesAtPly())
            if (Rules->EngineMakeMove(entry.Move)) {
                FinishedLine = {entry.Move};
                break;
            }
    }
    Say("bestmove " + (FinishedLine.empty() ? std::string("0000") : MoveText(FinishedLine[0])));
}

void TUciSession::PonderHit() {
    {
        std::lock_guard lock(StateMutex);
        if (!State.Pondering)
            return;
        State.Pondering = false;
        State.Holding = State.Infinite;
    }
    StateChanged.notify_all();
}

void TUciSession::StopSearch() {
    {
        std::lock_guard lock(StateMutex);
        State.Holding = false;
    }
    Engine->StopRequested = true;
    StateChanged.notify_all();
    JoinSearch();
}

void TUciSession::WaitForSearch() {
    std::unique_lock lock(StateMutex);
    StateChanged.wait(lock, [this] {
        const bool waitsForCommand =
            State.Holding && (State.Pondering || !State.TimeLimited) && !State.Thinking;
        return State.Answered || waitsForCommand;
    });
    const bool answered = State.Answered;
    lock.unlock();
    if (answered)
        JoinSearch();
}

void TUciSession::EndInput() {
    bool holding = false;
    {
        std::lock_guard lock(StateMutex);
        holding = State.Holding;
    }
    if (holding)
        StopSearch();
    else
        JoinSearch();
}

void TUciSession::JoinSearch() {
    if (Searcher.joinable())
        Searcher.join();
    if (Timer.joinable())
        Timer.join();
}
