#!/usr/bin/env bash
# Builds Kortalo with its tests, benchmarks and developer tool, and runs every test: the test
# programs and the end-to-end test, the thread tests under ThreadSanitizer, every test program
# under AddressSanitizer and UndefinedBehaviorSanitizer, a short run of each fuzz target,
# and the README's Release build without the test packages, installed with its desktop entry and
# metadata, packaged and checked with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)
started=$SECONDS
step() { printf '\n== %s (%ss so far)\n' "$1" $((SECONDS - started)); }

step "Build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORTALO_TESTS=ON -DKORTALO_WERROR=ON \
    >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# The engine thread's hand-off, the UCI session's search thread and the game list's indexing
# thread under ThreadSanitizer, in a build of its own: only the programs that hold the thread
# tests, and of them only those tests.
step "ThreadSanitizer"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORTALO_SANITIZE=thread -DKORTALO_TESTS=ON \
    -DKORTALO_WERROR=ON >/dev/null
cmake --build build-tsan -j"$jobs" --target test_platform test_board test_engine test_app
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp"
QT_QPA_PLATFORM=offscreen build-tsan/tests/test_platform
QT_QPA_PLATFORM=offscreen build-tsan/tests/test_board --gtest_filter='EngineControl.*:ChessThreadTest.*'
build-tsan/tests/test_engine --gtest_filter='UciSession.*'
QT_QPA_PLATFORM=offscreen build-tsan/tests/test_app --gtest_filter='GameListTest.*'

step "AddressSanitizer and UndefinedBehaviorSanitizer"
test_programs=(test_engine test_model test_arbiter test_board test_view test_platform test_app test_reliability test_pgn
    test_uci test_openings test_review)
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORTALO_SANITIZE=address,undefined \
    -DKORTALO_TESTS=ON -DKORTALO_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs" --target "${test_programs[@]}"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
(cd build-asan && KORTALO_LONG_GAMES=50 ctest --output-on-failure -j"$jobs" -E 'format|e2e|bench_signature')

step "Fuzzing, a minute a target"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORTALO_FUZZ=ON \
    -DKORTALO_WERROR=ON >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_board fuzz_engine fuzz_pgn fuzz_uci
for target in board engine pgn uci; do
    corpus=$(mktemp -d)
    log=build-fuzz/fuzz_"$target".log
    cp tests/fuzz/corpus/"$target"/* "$corpus"/
    if ! build-fuzz/tests/fuzz/fuzz_"$target" -max_total_time=60 -timeout=30 -rss_limit_mb=4096 \
        -artifact_prefix=build-fuzz/ "$corpus" >"$log" 2>&1; then
        tail -n 60 "$log"
        exit 1
    fi
    echo "fuzz_$target: $(grep -E '^Done' "$log")"
    rm -rf "$corpus"
done

# The README's own packaging path on a machine set up by the play command: a Release build with
# its default options (no warnings as errors) while the test packages are hidden from CMake,
# installed, checked and packaged. Each test package hidden alone must not stop the configure
# either.
step "Release build, installation and package"
hidden_tests=(-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
              -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON -DCMAKE_IGNORE_PATH=/usr/games)
for hidden in "${hidden_tests[@]}"; do
    rm -rf build-release
    cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release "$hidden" | grep 'left out'
done
rm -rf build-release
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release "${hidden_tests[@]}" >/dev/null
cmake --build build-release -j"$jobs" 2>&1 | tee build-release/build.log
if grep -i 'warning:' build-release/build.log; then
    echo "The Release build warns." >&2
    exit 1
fi
rm -rf build-release/stage
cmake --install build-release --prefix build-release/stage >/dev/null
desktop-file-validate build-release/stage/share/applications/org.kortalo.Kortalo.desktop
appstreamcli validate --no-net build-release/stage/share/metainfo/org.kortalo.Kortalo.metainfo.xml
(cd build-release && cpack -G DEB >/dev/null && ls kortalo_*.deb)
lintian --display-info build-release/kortalo_*.deb 2>&1 | tee build-release/lintian.log
if grep -E '^[EW]: ' build-release/lintian.log; then
    echo "lintian finds errors or warnings in the package." >&2
    exit 1
fi

step "Done"
