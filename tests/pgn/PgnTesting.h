#pragma once

// What the PGN tests share: their sample file, a fresh folder for the files they write and
// Debian's pgn-extract as a second opinion.

#include "ChessBrd/pgn/PgnLexer.h"

#include <filesystem>
#include <string>
#include <vector>

std::string AnnotatedPgn();
std::vector<PgnGameText> ReadTestFile(const std::string& path);
// A new empty folder for one test.
std::filesystem::path TemporaryFolder();
// Runs pgn-extract with the arguments; its exit code.
int RunPgnExtract(const std::string& arguments);
