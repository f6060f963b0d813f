#!/usr/bin/env bash
# Plays whole seeded battles over every shipped level under AddressSanitizer and UBSan:
#   scripts/soak.sh [BATTLES]   (20 by default; the test command plays 2)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
build build-asan -DCMAKE_BUILD_TYPE=Debug -DLD_SANITIZE=ON -DLD_BUILD_BENCH=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export LD_SOAK_BATTLES="${1:-20}"
ctest --test-dir "$ROOT/build-asan" -L soak --output-on-failure --verbose
