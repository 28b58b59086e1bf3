#!/usr/bin/env bash
# Builds Kortalo with its tests, benchmarks and developer tool, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# The engine thread's hand-off under ThreadSanitizer, in a build of its own: only the two
# programs that hold the thread tests, and of them only those tests.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORTALO_SANITIZE=thread >/dev/null
cmake --build build-tsan -j"$jobs" --target test_platform test_model
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
QT_QPA_PLATFORM=offscreen build-tsan/tests/test_platform
QT_QPA_PLATFORM=offscreen build-tsan/tests/test_model --gtest_filter='EngineControl.*:ChessThreadTest.*'
