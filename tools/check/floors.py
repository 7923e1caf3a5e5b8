#!/usr/bin/env python3
"""Checks that no file under src/ includes a header of a higher floor.

Each top-level folder of src/ is one library or one group of libraries on one floor of the
stack that docs/architecture.md draws; a file may include headers of its own floor and of the
floors below it. Prints every include that runs up a floor and exits 1 when there is one.
"""
import pathlib
import re
import sys

# Lowest first. Folders on one line share a floor and may include each other.
FLOORS = [
    ["blocks"],
    ["engine"],
    ["text"],
    ["records"],
    ["store"],
    ["model"],
    ["link", "codec", "account_service", "bridge"],
    ["protocol"],
    ["widget"],
    ["scene"],
    ["account", "home", "growth", "activity"],
    ["app"],
    ["hosts"],
]
FLOOR_OF = {folder: level for level, folders in enumerate(FLOORS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def main() -> int:
    src = pathlib.Path(__file__).resolve().parents[2] / "src"
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        if folder not in FLOOR_OF:
            faults.append(f"{path.relative_to(src)}: its folder has no floor in {__file__}")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1).split("/")[0]
            # Includes without a folder are the file's neighbours or generated headers.
            if target not in FLOOR_OF:
                continue
            if FLOOR_OF[target] > FLOOR_OF[folder]:
                faults.append(f"src/{path.relative_to(src)}:{number}: {folder} includes {match.group(1)}, a floor above it")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
