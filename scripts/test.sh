#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UBSan, runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
build build-asan -DCMAKE_BUILD_TYPE=Debug -DLD_SANITIZE=ON -DLD_BUILD_BENCH=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$ROOT/build-asan" --output-on-failure -j "$(nproc)"
