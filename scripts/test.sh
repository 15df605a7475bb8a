#!/usr/bin/env bash
# Sets up, builds and runs every test twice: once with warnings as errors, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh
jobs=$(nproc)

run_config() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

run_config build/werror -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLOCKS_WERROR=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    run_config build/sanitize -DCMAKE_BUILD_TYPE=Debug -DBLOCKS_SANITIZE=ON -DBLOCKS_BENCH=OFF
