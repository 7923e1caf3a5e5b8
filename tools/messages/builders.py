#!/usr/bin/env python3
"""Writes the request builders of both modules from the message catalogue.

  <generated>/protocol/RequestBuilders.h     classes MobileRequests and St_mobileRequests
  <generated>/protocol/RequestBuilders.cpp   one builder per request: its boxes under their keys

Each builder takes one value box per request field, in wire order, with the box type that
gives the field's width (u8 CocoData<unsigned char>, u16 CocoData<short>, u32 CocoData<int>,
u64 CocoData<unsigned long long>, text CocoData<std::string>, a list or record a box of its
dictionary); builders marked "request dictionary" take the whole field dictionary.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generate  # noqa: E402  (the catalogue's reader)

BOX = {
    "u8": "engine::CocoData<unsigned char>*",
    "u16": "engine::CocoData<short>*",
    "u32": "engine::CocoData<int>*",
    "u64": "engine::CocoData<unsigned long long>*",
    "string": "engine::CocoData<std::string>*",
    "list": "engine::CocoData<engine::Dictionary*>*",
    "record": "engine::CocoData<engine::Dictionary*>*",
    "wrapper": "engine::CocoData<engine::Dictionary*>*",
}
KEYWORDS = {"auto", "bool", "break", "case", "char", "class", "const", "default", "delete", "do",
            "double", "else", "enum", "float", "for", "goto", "if", "int", "long", "namespace", "new",
            "operator", "private", "public", "register", "return", "short", "signed", "sizeof",
            "static", "struct", "switch", "template", "this", "throw", "try", "typedef", "union",
            "unsigned", "using", "virtual", "void", "volatile", "while"}


def class_name(module):
    return module.name[0].upper() + module.name[1:] + "Requests"


def param(name):
    p = "".join(c if c.isalnum() or c == "_" else "_" for c in name)
    return p + "_" if p in KEYWORDS else p


def signature(action):
    if action.request_dictionary:
        return "engine::Dictionary* fields"
    return ", ".join(f"{BOX[f.kind]} {param(f.name)}" for f in action.request)


def header(modules):
    out = ["#pragma once",
           "// The request builders of both modules. Written by the build from messages/*.msg.",
           "",
           "#include <string>",
           "",
           '#include "engine/core/Value.h"',
           ""]
    for module in modules.values():
        cls = class_name(module)
        out += [f'/// Builders of module {module.id} "{module.name}": each puts its boxes under their field keys',
                "/// and hands them to the game link. A missing box leaves its key out.",
                f"class {cls} {{",
                "public:"]
        for action in module.actions:
            if action.request is None:
                continue
            out.append(f"    /// {module.id}/{action.id} \"{action.request_name}\"")
            out.append(f"    void {action.builder_name}({signature(action)});")
        out += ["};", ""]
    return "\n".join(out)


def source(modules):
    out = ['#include "protocol/RequestBuilders.h"',
           "",
           '#include "link/PINetwork.h"',
           "",
           "namespace {",
           "void sendRequest(const char* module, const char* action, engine::Dictionary& fields) {",
           "    PINetwork::getInstance()->sendPacket(module, action, fields);",
           "}",
           "}  // namespace",
           ""]
    for module in modules.values():
        cls = class_name(module)
        for action in module.actions:
            if action.request is None:
                continue
            out.append(f"void {cls}::{action.builder_name}({signature(action)}) {{")
            if action.request_dictionary:
                out.append("    engine::Ref<engine::Dictionary> own(fields ? fields : engine::Dictionary::create());")
                out.append(f'    sendRequest("{module.name}", "{action.request_name}", *own);')
            else:
                out.append("    engine::Ref<engine::Dictionary> fields(engine::Dictionary::create());")
                for f in action.request:
                    out.append(f'    fields->set("{f.name}", {param(f.name)});')
                out.append(f'    sendRequest("{module.name}", "{action.request_name}", *fields);')
            out.append("}")
            out.append("")
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--messages", required=True)
    ap.add_argument("--generated", required=True)
    args = ap.parse_args()
    modules, fights = {}, {}
    try:
        for name in sorted(os.listdir(args.messages)):
            if name.endswith(".msg"):
                generate.parse_file(os.path.join(args.messages, name), modules, fights)
        generate.check(modules, fights)
    except generate.CatalogueError as e:
        print(f"messages: {e}", file=sys.stderr)
        return 1
    modules = dict(sorted(modules.items()))
    generate.write_if_changed(os.path.join(args.generated, "protocol", "RequestBuilders.h"), header(modules))
    generate.write_if_changed(os.path.join(args.generated, "protocol", "RequestBuilders.cpp"), source(modules))
    return 0


if __name__ == "__main__":
    sys.exit(main())
