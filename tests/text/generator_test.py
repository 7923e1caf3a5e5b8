#!/usr/bin/env python3
"""The table generator converts what the texts file leaves out and refuses texts that break
the rule of one character for one character."""

import os
import subprocess
import sys
import tempfile

generator, character_table = sys.argv[1:3]
CASES = [
    # (name, texts file, expected to build, a text the output must hold or a word of the error)
    ("converts", "web_api_url\thttp://a\thttp://b\nnumber_1\t一\t壹\nbutton_lingqu\t一键领取\n", True, '"壹鍵領取"'),
    ("prefers", "@prefer\t钟\t鐘\nweb_api_url\thttp://a\thttp://b\nfen\t分钟\n", True, '"分鐘"'),
    ("length", "web_api_url\thttp://a\thttp://b\nbad\t领取\t領取了\n", False, "characters"),
    ("punctuation", "web_api_url\thttp://a\thttp://b\nbad\t成功，获利\t成功,獲利\n", False, "outside Chinese"),
    ("inconsistent", "web_api_url\thttp://a\thttp://b\na\t一\t壹\nb\t一个\t一個\n", False, "converted"),
    ("address", "web_api_url\thttp://a\n", False, "web_api_url"),
]
failures = 0
with tempfile.TemporaryDirectory() as folder:
    for name, texts, builds, expected in CASES:
        source = os.path.join(folder, name + ".tsv")
        output = os.path.join(folder, name + ".cpp")
        with open(source, "w", encoding="utf-8") as f:
            f.write(texts)
        run = subprocess.run([sys.executable, generator, source, character_table, output],
                             capture_output=True, text=True)
        if builds:
            ok = run.returncode == 0 and expected in open(output, encoding="utf-8").read()
        else:
            ok = run.returncode != 0 and expected in run.stderr
        if not ok:
            failures += 1
            print(f"{name}: exit {run.returncode}, {run.stderr.strip()}")
sys.exit(1 if failures else 0)
