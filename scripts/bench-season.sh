#!/usr/bin/env bash
# The season against the engine: rounds of the 30-team, 82-game season with the league on a disk
# (a folder of the build folder's file system) and in memory (/dev/shm), and of the engine alone,
# interleaved and pinned to one core; prints every round and the medians of the two ratios that
# the season's speed is judged by.
# Usage, from the folder of the README, after building the benchmarks:
#     bash scripts/bench-season.sh [ROUNDS (5)] [CORE (0)] [BUILD FOLDER (build)]
set -euo pipefail
rounds=${1:-5}
core=${2:-0}
build=$(cd "${3:-build}" && pwd)
disk="$build/bench-tmp"
mkdir -p "$disk"
filter='BM_WholeSeasonThroughTheRunner/teams:30/gp:82'

# Seconds of the season (real time) with the league's folder under $1.
season() {
    TMPDIR="$1" taskset -c "$core" "$build/bin/bench_SeasonBench" --benchmark_format=csv \
        --benchmark_filter="$filter" 2>/dev/null | awk -F, 'NR == 2 { print $3 / 1000 }'
}
# Seconds a game of the engine alone.
engine() {
    TMPDIR=/dev/shm taskset -c "$core" "$build/bin/bench_EngineBench" --benchmark_format=csv \
        --benchmark_filter='^EngineAlone$' --benchmark_min_time=1 2>/dev/null |
        awk -F, 'NR == 2 { print $3 / 1e6 }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

results=$(mktemp)
trap 'rm -f "$results"' EXIT
printf '%-6s %10s %10s %12s %14s %12s\n' round disk_s memory_s engine_us disk/engine disk/memory
for ((r = 1; r <= rounds; r++)); do
    d=$(season "$disk")
    m=$(season /dev/shm)
    e=$(engine)
    echo "$d $m $e" | awk -v r="$r" '{ printf "%-6s %10.3f %10.3f %12.0f %14.2f %12.2f\n",
        r, $1, $2, $3 * 1e6, $1 / (1230 * $3), $1 / $2 }' | tee -a "$results"
done
medians=()
for column in 2 3 4 5 6; do
    medians+=("$(awk -v c="$column" '{ print $c }' "$results" | median)")
done
printf '%-6s %10.3f %10.3f %12.0f %14.2f %12.2f\n' median "${medians[@]}"
