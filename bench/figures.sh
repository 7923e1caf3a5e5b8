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
# The companion starts only with a well-formed signing key; these figures ask no service.
key="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')&"

# From the exec to the line the companion prints right after drawing its first frame.
first_frame_ms=$(window bash -c '
  start=$(date +%s%N)
  "$0" --set data.dir="$1" --set signing.key="$2" --set account.url=http://127.0.0.1:9 --report-first-frame 2>/dev/null |
    { read -r _; end=$(date +%s%N); echo $(( (end - start) / 1000000 )); cat >/dev/null; }' "$bin/companion" "$data" "$key")

idle_cpu=$(window bash -c '
  "$0" --set data.dir="$1" --set signing.key="$2" --set account.url=http://127.0.0.1:9 >/dev/null 2>&1 & pid=$!
  sleep 3
  t0=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
  sleep 10
  t1=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
  kill $pid; wait $pid 2>/dev/null || true
  awk -v a=$t0 -v b=$t1 -v hz=$(getconf CLK_TCK) "BEGIN { printf \"%.2f\", (b - a) * 100 / (10 * hz) }"' \
  "$bin/companion" "$data" "$key")

echo
grep "^figure: frame time" "$data/bench.txt" | sed 's/^figure: //'
echo "idle window: ${idle_cpu}% of one core over 10 s"
echo "process start to the first drawn frame: ${first_frame_ms} ms (the window, under Xvfb)"
grep "^figure: resident" "$data/bench.txt" | sed 's/^figure: //'
