#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it; extra arguments go to the game.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
build build -DCMAKE_BUILD_TYPE=Release -DLD_BUILD_TESTS=OFF -DLD_BUILD_BENCH=OFF
exec "$ROOT/build/app/lanedefence" --data "$ROOT/build/data" "$@"
