#!/usr/bin/env bash
# The four figures: frame time of the busiest screen, CPU of an idle window over 10 s, time
# from process start to the first drawn frame, and the memory of 1,000 pushes and pops.
#   bench/figures.sh BIN_DIR
set -euo pipefail
bin=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

for other in "$bin"/bench_*; do
  [[ -x "$other" && "$(basename "$other")" != bench_companion ]] && "$other"
done
"$bin/bench_companion" --benchmark_counters_tabular=true 2>/dev/null | tee "$data/bench.txt"

window() { xvfb-run -a -s "-screen 0 800x1400x24" "$@"; }

first_frame_ms=$(window bash -c '
  start=$(date +%s%N)
  "$0" --set data.dir="$1" --report-first-frame >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))' "$bin/companion" "$data")

idle_cpu=$(window bash -c '
  "$0" --set data.dir="$1" >/dev/null 2>&1 & pid=$!
  sleep 3
  t0=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
  sleep 10
  t1=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
  kill $pid; wait $pid 2>/dev/null || true
  awk -v a=$t0 -v b=$t1 -v hz=$(getconf CLK_TCK) "BEGIN { printf \"%.2f\", (b - a) * 100 / (10 * hz) }"' \
  "$bin/companion" "$data")

counter() { awk -v name="$1" '$1 ~ /^'"$2"'/ { for (i = 1; i <= NF; ++i) if (h[i] == name) print $i } /^Benchmark/ { for (i = 1; i <= NF; ++i) h[i] = $i }' "$data/bench.txt"; }

echo
echo "frame time of the busiest screen: p50 $(counter p50_ms BusiestScreenFrame) ms, p99 $(counter p99_ms BusiestScreenFrame) ms (1,000 headless frames)"
echo "idle window: ${idle_cpu}% of one core over 10 s"
echo "process start to the first drawn frame: ${first_frame_ms} ms (including the process's own start-up; the window, under Xvfb)"
echo "resident memory: $(counter rss_after_10_kB PushPopMemory) kB after 10 pushes and pops, $(counter rss_after_1010_kB PushPopMemory) kB after 1,010: growth $(counter growth_kB PushPopMemory) kB"
