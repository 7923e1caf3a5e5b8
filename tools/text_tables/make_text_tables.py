#!/usr/bin/env python3
"""Builds the simplified and the traditional text tables from the one texts file.

Usage: make_text_tables.py TEXTS_TSV CHARACTER_TABLE OUTPUT_CPP

TEXTS_TSV holds one insertion a line (key, simplified text and, where known, the
traditional text). CHARACTER_TABLE is the system's simplified-to-traditional character
table as text: a simplified character, a tab, and its traditional forms separated by
blanks, the usual form first. The traditional text of a line that has none is the
simplified one converted character by character; the build stops on any text whose two
editions differ in length or in anything but Chinese characters.
"""

import re
import sys

# The one key whose two editions are free to differ: the account service's address.
FREE_KEY = "web_api_url"
KEY_PATTERN = re.compile(r"^[A-Za-z][A-Za-z0-9_]*$")


def fail(message):
    sys.stderr.write("text tables: " + message + "\n")
    sys.exit(1)


def is_chinese(ch):
    cp = ord(ch)
    return (0x3400 <= cp <= 0x4DBF or 0x4E00 <= cp <= 0x9FFF or 0xF900 <= cp <= 0xFAFF
            or 0x20000 <= cp <= 0x3134F)


def unescape(text, where):
    out = []
    i = 0
    while i < len(text):
        ch = text[i]
        if ch == "\\":
            if i + 1 >= len(text):
                fail(f"{where}: a lone backslash ends the text")
            nxt = text[i + 1]
            if nxt == "n":
                out.append("\n")
            elif nxt == "t":
                out.append("\t")
            elif nxt == "\\":
                out.append("\\")
            else:
                fail(f"{where}: unknown escape \\{nxt}")
            i += 2
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def read_texts(path):
    rows, prefer = [], {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            where = f"{path}:{number}"
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if fields[0] == "@prefer":
                if len(fields) != 3 or len(fields[1]) != 1 or len(fields[2]) != 1:
                    fail(f"{where}: @prefer takes one character and its traditional form")
                prefer[fields[1]] = fields[2]
                continue
            if len(fields) not in (2, 3):
                fail(f"{where}: expected a key, a text and an optional traditional text")
            key = fields[0]
            if not KEY_PATTERN.match(key):
                fail(f"{where}: the key {key!r} is not a text key")
            simplified = unescape(fields[1], where)
            traditional = unescape(fields[2], where) if len(fields) == 3 else None
            if simplified == "":
                fail(f"{where}: {key} has no text")
            rows.append((key, simplified, traditional, where))
    return rows, prefer


def read_character_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 2 or len(parts[0]) != 1:
                continue
            forms = parts[1].split(" ")
            if forms and len(forms[0]) == 1 and is_chinese(parts[0]) and is_chinese(forms[0]):
                table[parts[0]] = forms[0]
    if len(table) < 1000:
        fail(f"{path} does not look like a character table ({len(table)} entries)")
    return table


def given_pairs(rows):
    """The character pairs that the given traditional texts show; one form per character."""
    pairs = {}
    for key, simplified, traditional, where in rows:
        if traditional is None or key == FREE_KEY:
            continue
        if len(simplified) != len(traditional):
            fail(f"{where}: {key} has {len(simplified)} characters in simplified and "
                 f"{len(traditional)} in traditional")
        for s, t in zip(simplified, traditional):
            if s == t:
                continue
            if not is_chinese(s) or not is_chinese(t):
                fail(f"{where}: {key} differs outside Chinese characters ({s!r} / {t!r})")
            if pairs.setdefault(s, t) != t:
                fail(f"{where}: {key} writes {s} as {t}, elsewhere as {pairs[s]}")
    return pairs


def c_string(text):
    out = ['"']
    for ch in text:
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "\n":
            out.append("\\n")
        elif ch == "\t":
            out.append("\\t")
        elif ch == "?":
            out.append("\\?")  # no trigraphs
        elif ord(ch) < 0x20:
            fail(f"control character {ord(ch):#x} in a text")
        else:
            out.append(ch)
    out.append('"')
    return "".join(out)


def main():
    if len(sys.argv) != 4:
        fail("usage: make_text_tables.py TEXTS_TSV CHARACTER_TABLE OUTPUT_CPP")
    texts_path, table_path, out_path = sys.argv[1:]
    rows, prefer = read_texts(texts_path)
    pairs = given_pairs(rows)
    mapping = read_character_table(table_path)
    mapping.update(prefer)
    mapping.update(pairs)  # the given texts always win

    simplified_rows, traditional_rows = [], []
    for key, simplified, traditional, where in rows:
        if traditional is None:
            if key == FREE_KEY:
                fail(f"{where}: {key} needs its traditional value written out")
            traditional = "".join(mapping.get(ch, ch) if is_chinese(ch) else ch
                                  for ch in simplified)
        elif key != FREE_KEY:
            converted = "".join(mapping.get(ch, ch) if is_chinese(ch) else ch
                                for ch in simplified)
            if converted != traditional:
                fail(f"{where}: {key}'s traditional text is not its simplified one converted")
        simplified_rows.append((key, simplified))
        traditional_rows.append((key, traditional))

    lines = [
        "// Generated from the texts file by make_text_tables.py; do not edit.",
        '#include "text/TextTables.h"',
        "",
        "namespace text {",
        "namespace {",
    ]
    for name, table in (("kSimplified", simplified_rows), ("kTraditional", traditional_rows)):
        lines.append(f"const TextEntry {name}[] = {{")
        for key, text in table:
            lines.append(f"    {{{c_string(key)}, {c_string(text)}}},")
        lines.append("};")
    lines += [
        "}  // namespace",
        "",
        "std::span<const TextEntry> simplifiedTexts() { return kSimplified; }",
        "std::span<const TextEntry> traditionalTexts() { return kTraditional; }",
        "",
        "}  // namespace text",
        "",
    ]
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
