#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the player.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBLOCKS_TESTS=OFF -DBLOCKS_BENCH=OFF
cmake --build build/release -j "$(nproc)" --target player
exec build/release/app/player "$@"
