#!/usr/bin/env bash
# The battle benchmarks' figures in one table: per frame the median time (this machine, now),
# and under callgrind the instructions executed and the misses of a simulated 512 KiB
# last-level cache, which do not depend on the machine or its neighbours.
#   scripts/bench-counts.sh [FILTER]   (a regular expression on the benchmark names)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
command -v valgrind > /dev/null || { echo "bench-counts: needs valgrind (apt-get install valgrind)" >&2; exit 1; }

FILTER="${1:-^BM_Battle(Step|Draw|Mixed)/}"
# Frames counted per benchmark, after its warm-up.
FRAMES=10
# Level 1 caches fixed too, so the last level sees the same traffic everywhere.
CACHES=(--I1=32768,8,64 --D1=32768,8,64 --LL=524288,8,64)

cmake -S "$ROOT" -B "$ROOT/build-rel" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLD_BUILD_TESTS=OFF > /dev/null
cmake --build "$ROOT/build-rel" -j 4 --target game_bench > /dev/null
BENCH="$ROOT/build-rel/bench/game_bench"
OUT="$(mktemp -d)"
trap 'rm -rf "$OUT"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The names without the run length, which LD_BENCH_FRAMES changes.
"$BENCH" --benchmark_list_tests --benchmark_filter="$FILTER" | sed 's#/min_time:.*##' > "$OUT/names"
index=0
while read -r name; do
  index=$((index + 1))
  only="^$name(/min_time|/iterations|\$)"
  # One benchmark per process, so its peak resident memory is its own.
  taskset -c 3 "$BENCH" --benchmark_filter="$only" --benchmark_format=json > "$OUT/$index.json" 2> /dev/null
  LD_BENCH_FRAMES=$FRAMES valgrind --tool=callgrind --cache-sim=yes "${CACHES[@]}" \
    --toggle-collect='measured_frame::Step*' --toggle-collect='measured_frame::Draw*' \
    --callgrind-out-file="$OUT/$index.out" "$BENCH" --benchmark_filter="$only" > /dev/null 2>&1
  callgrind_annotate --inclusive=yes --show=Ir,ILmr,DLmr,DLmw "$OUT/$index.out" > "$OUT/$index.txt"
done < "$OUT/names"

python3 - "$OUT" "$FRAMES" <<'EOF'
import json, pathlib, re, sys

out, frames = pathlib.Path(sys.argv[1]), int(sys.argv[2])

def counts(text, function):
    # An inclusive line: Ir ILmr DLmr DLmw, each followed by its share, then the function.
    for line in text.splitlines():
        if f"measured_frame::{function}(" in line:
            numbers = [int(t.replace(",", "")) for t in line.split() if re.fullmatch(r"[\d,]+", t)]
            return numbers[0] / frames, sum(numbers[1:4]) / frames
    return None

print("| Benchmark | Part | Median per frame | Instructions per frame | LL misses per frame | Peak RSS |")
print("|---|---|---|---|---|---|")
for index, name in enumerate((out / "names").read_text().split(), start=1):
    run = json.loads((out / f"{index}.json").read_text())["benchmarks"][0]
    text = (out / f"{index}.txt").read_text()
    rss = f'{run["peak_rss_MiB"]:.0f} MiB' if "peak_rss_MiB" in run else "-"
    for part in ("step", "draw"):
        median = run.get(f"{part}_median_ms")
        found = counts(text, part.capitalize())
        if median is None or found is None:
            continue
        ir, misses = found
        print(f"| `{name}` | {part} | {median:.2f} ms | {ir / 1e6:.2f} M | {misses / 1e3:.1f} k | {rss} |")
EOF
