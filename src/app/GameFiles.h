#pragma once

// What the window needs to keep games in PGN files: the names, date and opening a saved game
// records, and the file dialogs' choices.

#include "ChessBrd/model/ChessGame.h"
#include "ChessBrd/pgn/PgnGame.h"

#include <QString>
#include <optional>

class QWidget;

// The user's name (the account's full name, else "Player") on the user's side, the computer's
// as given on the other, and today's date.
PgnHeader SavedGameHeader(bool userPlaysWhite, const QString& computerName);

// The game as it is saved, with the tags given and the ECO code and name of its opening where
// they give neither.
std::string SavedGameText(const TChessGame& game, PgnHeader header);
std::string SavedGameText(const TChessGame& game, PgnKeptGame kept);

// The first game of a PGN file, replayed by the rules; nothing, with the reason (and the line
// where a move breaks the rules) in problem, when it cannot be read.
std::optional<TChessGame> ReadFirstGame(const QString& path, QString& problem);

// A path chosen in the desktop's file dialog, or empty when the user cancelled.
QString AskFileToOpen(QWidget* parent);
QString AskFileToSave(QWidget* parent);
