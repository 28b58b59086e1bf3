#!/usr/bin/env bash
# Builds Kortalo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh game
cmake -S . -B build-game -DCMAKE_BUILD_TYPE=Release -DKORTALO_TESTS=OFF >/dev/null
cmake --build build-game -j"$(nproc)"
exec build-game/kortalo
