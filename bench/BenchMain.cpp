#include "GeneratedGames.h"
#include "LongGame.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// "bench --write-games N" and "bench --write-long-game N" print the files the PGN benchmarks
// read, for timing other programs on the same games.
bool WriteGeneratedFile(int argc, char** argv) {
    if (argc != 3)
        return false;
    const int count = std::atoi(argv[2]);
    std::string text;
    if (std::strcmp(argv[1], "--write-games") == 0)
        text = GeneratedPgnFile(count, count);
    else if (std::strcmp(argv[1], "--write-long-game") == 0)
        text = LongGameText(count);
    else
        return false;
    std::fwrite(text.data(), 1, text.size(), stdout);
    return true;
}

} // namespace

// Painting benchmarks need an application object; they draw offscreen.
int main(int argc, char** argv) {
    if (WriteGeneratedFile(argc, argv))
        return 0;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
