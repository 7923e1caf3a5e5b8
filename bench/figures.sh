#!/usr/bin/env bash
# Every performance figure in one table, each beside its goal: decoding (bench_link), frames
# of the busiest screen and of a long table (bench_companion), the memory on the home hub
# (bench_hub), and, from the window under Xvfb, the time from process start to the first
# drawn frame and the CPU of an idle window over 10 s.
#   bench/figures.sh BIN_DIR
set -euo pipefail
bin=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# The benchmarks' own tables go by as they run; their "figure:" lines make the table below.
"$bin/bench_link" --benchmark_counters_tabular=true --benchmark_color=false 2>/dev/null | tee "$data/link.txt"
"$bin/bench_companion" --benchmark_counters_tabular=true --benchmark_color=false 2>/dev/null | tee "$data/frames.txt"
"$bin/bench_hub" 2>&1 | tee "$data/hub.txt"
for other in "$bin"/bench_*; do
  case "$(basename "$other")" in bench_link | bench_companion | bench_hub) continue ;; esac
  [[ -x "$other" ]] && "$other"
done

window() { xvfb-run -a -s "-screen 0 800x1400x24" "$@"; }
# The companion starts only with a well-formed signing key; these figures ask no service.
key="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')&"

# From the exec to the line the companion prints right after drawing its first frame, over
# five starts (the first also fills the font and file caches of a fresh machine): the median
# and the slowest; and the median CPU time of a whole start (to the first frame and out again),
# which other work on the machine does not stretch.
first_frame=$(window bash -c '
  walls=() cpus=()
  for _ in 1 2 3 4 5; do
    start=$(date +%s%N)
    ms=$("$0" --set data.dir="$1" --set signing.key="$2" --set account.url=http://127.0.0.1:9 --report-first-frame 2>/dev/null |
      { read -r _; end=$(date +%s%N); echo $(( (end - start) / 1000000 )); cat >/dev/null; })
    walls+=("$ms")
    cpu=$( { TIMEFORMAT="%3U %3S"; time "$0" --set data.dir="$1" --set signing.key="$2" --set account.url=http://127.0.0.1:9 \
             --report-first-frame >/dev/null 2>/dev/null; } 2>&1 | awk "{ printf \"%d\", (\$1 + \$2) * 1000 }")
    cpus+=("$cpu")
  done
  w=($(printf "%s\n" "${walls[@]}" | sort -n)); c=($(printf "%s\n" "${cpus[@]}" | sort -n))
  echo "${w[2]} ms median, ${w[4]} ms the slowest of five starts; CPU of a whole start ${c[2]} ms"' "$bin/companion" "$data" "$key")

idle_cpu=$(window bash -c '
  "$0" --set data.dir="$1" --set signing.key="$2" --set account.url=http://127.0.0.1:9 >/dev/null 2>&1 & pid=$!
  sleep 3
  t0=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
  sleep 10
  t1=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
  kill $pid; wait $pid 2>/dev/null || true
  awk -v a=$t0 -v b=$t1 -v hz=$(getconf CLK_TCK) "BEGIN { printf \"%.2f\", (b - a) * 100 / (10 * hz) }"' \
  "$bin/companion" "$data" "$key")

figure() { grep -ho "figure: $1|.*" "$data"/*.txt | head -n1 | cut -d'|' -f2- || true; }
row() { printf '| %s | %s | %s |\n' "$1" "${2:-(not measured)}" "$3"; }

echo
echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores (load $(cut -d' ' -f1-3 /proc/loadavg)):"
echo
echo "| figure | measured | goal |"
echo "|---|---|---|"
row "replies decoded through the templates, every reply of the catalogue, one core" "$(figure decode)" "≥ 5 M/s; the allocations of one reply counted"
row "compiled codecs against the templates, same mix, same run" "$(figure compiled)" "≥ 2×"
row "a list reply, cost per element" "$(figure list)" "flat: within 1.5× from the shortest to the longest"
row "busiest screen, headless frame that draws" "$(figure frame)" "p99 ≤ 2 ms"
row "busiest screen, frame with nothing changed" "$(figure still)" "no drawing"
row "a table of 10, 1,000 and 10,000 rows scrolled through" "$(figure table)" "flat: 10,000 rows within 1.5× of 10"
row "process start to the first drawn frame, window under Xvfb" "${first_frame}" "≤ 150 ms"
row "resident memory on the home hub after login" "$(figure hub)" "≤ 80 MB"
row "growth after 1,000 pushes and pops" "$(figure growth)" "0"
row "idle window over 10 s" "${idle_cpu}% of one core" "≤ 0.5 % of a core"
