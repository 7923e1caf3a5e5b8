#!/usr/bin/env bash
# A script whose second line cannot hold: the driver must exit non-zero and report that line,
# the visible texts, the picture and the log's last lines.
set -u
headless=$1 script=$2 out=$3
report=$("$headless" drive "$script" --out "$out" 2>&1)
rc=$?
fail() { echo "$1"; echo "$report"; exit 1; }
((rc != 0)) || fail "the driver exited 0"
grep -q "line 2 failed: tap 一个不存在的按钮" <<<"$report" || fail "the failed line is not named"
grep -q "not visible, under UserGuide: " <<<"$report" || fail "the covered texts are not summed up"
grep -q "last log lines:" <<<"$report" || fail "the log lines are missing"
picture=$(sed -n 's/^picture: //p' <<<"$report")
[[ -s "$picture" ]] || fail "no picture of the screen"
exit 0
