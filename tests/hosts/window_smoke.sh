#!/usr/bin/env bash
# Opens the companion in a real window under a virtual display and takes its picture; the
# picture must exist and show more than one colour.
set -eu
# In the sanitizer build: the display driver is unloaded before the leak check runs, so its
# own allocations cannot be told from ours by name; the scene stack has its own leak test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
xvfb=$1 companion=$2 out=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
rm -f "$out"
# The companion starts only with a well-formed signing key; its account service is a closed
# local port, so that nothing leaves the machine.
key="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')&"
"$xvfb" -a -s "-screen 0 800x1400x24" "$companion" --set data.dir="$data" --set signing.key="$key" --set account.url=http://127.0.0.1:9 \
  --screenshot "$out" --frames 120
python3 - "$out" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat, width, height = 8, b"", 0, 0
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height = struct.unpack(">II", body[:8])
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
raw = zlib.decompress(idat)
assert width >= 300 and height >= 500, f"a {width}x{height} picture"
assert len(set(raw[1:1 + width * 3])) > 1 or len(set(raw)) > 16, "the window shows one colour"
print(f"window picture {width}x{height}")
PY
