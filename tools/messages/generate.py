#!/usr/bin/env python3
"""Turns the message catalogue (messages/*.msg) into what the build needs.

Writes, each only when its content changes:
  <plist>/protocol_up_<module name>_<request name>.plist   request templates
  <plist>/protocol_down_<module id>_<action id>.plist      reply templates
  <plist>/protocol_down_<field name>.plist                 fight result templates
  <generated>/messages/Catalogue.h                         action table and field lists
  <generated>/codec/QAVMsg.h, QAVMsg.cpp                   the compiled codecs

The format of the catalogue is described in messages/README.md.
"""

import argparse
import itertools
import os
import re
import sys
from xml.sax.saxutils import escape

SCALARS = {"u8": 1, "u16": 2, "u32": 4, "u64": 8}
KINDS = set(SCALARS) | {"string", "list", "record", "wrapper", "fight"}
# Template type names of the scalar kinds. One-byte fields are declared "enum": they decode
# unsigned, which is how every result code and flag is compared.
TEMPLATE_TYPE = {"u8": "enum", "u16": "short", "u32": "int", "u64": "long", "string": "string",
                 "fight": "fight_monster_result"}


class CatalogueError(Exception):
    pass


class Field:
    def __init__(self, name, kind, where, element=None):
        self.name = name
        self.kind = kind          # a scalar, "string", "list", "record", "wrapper" or "fight"
        self.element = element    # for "list of u16/u32": the bare element's kind
        self.children = []
        self.where = where

    def min_size(self):
        """Fewest bytes the field can take on the wire."""
        if self.kind in SCALARS:
            return SCALARS[self.kind]
        if self.kind in ("string", "list"):
            return 2
        if self.kind in ("record", "wrapper"):
            return sum(c.min_size() for c in self.children)
        return 0  # a fight result's size is its template's

    def element_min_size(self):
        if self.element:
            return SCALARS[self.element]
        return sum(c.min_size() for c in self.children)


class Action:
    def __init__(self, module, action_id, name, where):
        self.module = module
        self.id = action_id
        self.name = name
        self.where = where
        self.sent_as = None
        self.builder = None
        self.request = None        # None: received only; else a list of fields
        self.request_dictionary = False
        self.reply = None
        self.reply_partial = False
        self.codec_request = None  # the codec's own request where the link sends none
        self.codec = True

    @property
    def request_name(self):
        return self.sent_as or self.name

    @property
    def builder_name(self):
        if self.request is None:
            return ""
        if self.builder:
            return self.builder
        n = self.request_name
        return "send" + n[0].upper() + n[1:]


class Module:
    def __init__(self, module_id, name):
        self.id = module_id
        self.name = name
        self.actions = []


def parse_file(path, modules, fights):
    module = None
    action = None
    section = None      # the list new top-level fields go to
    stack = []          # (indent, field) of open parents
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, raw in enumerate(lines, 1):
        where = f"{os.path.basename(path)}:{number}"
        line = raw.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        indent = len(line) - len(line.lstrip(" "))
        words = line.split()
        if indent == 0:
            stack = []
            section = None
            if words[0] == "module" and len(words) == 3:
                module = modules.setdefault(int(words[1]), Module(int(words[1]), words[2]))
                if module.name != words[2]:
                    raise CatalogueError(f"{where}: module {words[1]} has two names")
                action = None
            elif words[0] == "action" and len(words) == 3:
                if module is None:
                    raise CatalogueError(f"{where}: action before its module")
                action = Action(module, int(words[1]), words[2], where)
                module.actions.append(action)
            elif words[0] == "fight" and len(words) == 2:
                action = None
                section = fights.setdefault(words[1], [])
            else:
                raise CatalogueError(f"{where}: expected module, action or fight: {line.strip()}")
            continue
        if indent == 2 and action is not None:
            stack = []
            key = " ".join(words)
            if words[0] == "request":
                options = set(words[1:])
                if options - {"none", "dictionary"}:
                    raise CatalogueError(f"{where}: unknown request option")
                action.request = []
                action.request_dictionary = "dictionary" in options
                section = action.request
            elif words[0] == "reply":
                options = set(words[1:])
                if options - {"none", "partial"}:
                    raise CatalogueError(f"{where}: unknown reply option")
                action.reply = []
                action.reply_partial = "partial" in options
                section = action.reply
            elif key == "codec request":
                action.codec_request = []
                section = action.codec_request
            elif key == "no codec":
                action.codec = False
                section = None
            elif words[:2] == ["sent", "as"] and len(words) == 3:
                action.sent_as = words[2]
                section = None
            elif words[0] == "builder" and len(words) == 2:
                action.builder = words[1]
                section = None
            else:
                raise CatalogueError(f"{where}: unknown line: {key}")
            continue
        # A field line.
        base = 4 if action is not None else 2
        if section is None:
            raise CatalogueError(f"{where}: a field outside any section")
        if (indent - base) % 2 or indent < base:
            raise CatalogueError(f"{where}: fields are indented by two spaces per level")
        depth = (indent - base) // 2
        while len(stack) > depth:
            stack.pop()
        if len(stack) != depth:
            raise CatalogueError(f"{where}: field indented below no list or record")
        if len(words) == 4 and words[1:3] == ["list", "of"] and words[3] in ("u16", "u32"):
            field = Field(words[0], "list", where, element=words[3])
        elif len(words) == 2 and words[1] in KINDS:
            field = Field(words[0], words[1], where)
        else:
            raise CatalogueError(f"{where}: a field is '<name> <kind>': {line.strip()}")
        parent = stack[-1][1] if stack else None
        siblings = parent.children if parent else section
        if parent is not None and (parent.kind not in ("list", "record", "wrapper") or parent.element):
            raise CatalogueError(f"{where}: only lists and records hold fields")
        if any(s.name == field.name for s in siblings):
            raise CatalogueError(f"{where}: '{field.name}' twice in one dictionary")
        siblings.append(field)
        stack.append((indent, field))


def check(modules, fights):
    def walk(fields, in_request):
        for f in fields:
            if f.kind in ("list", "record", "wrapper") and not f.element and not f.children:
                raise CatalogueError(f"{f.where}: '{f.name}' has no fields")
            if f.kind == "list" and f.element_min_size() < 1:
                raise CatalogueError(f"{f.where}: a list element takes no bytes")
            if f.kind == "fight":
                if in_request:
                    raise CatalogueError(f"{f.where}: fight results are replies only")
                if f.name not in fights:
                    raise CatalogueError(f"{f.where}: no 'fight {f.name}' block")
            if f.element and not in_request:
                raise CatalogueError(f"{f.where}: bare-value lists are requests only")
            walk(f.children, in_request)

    for module in modules.values():
        ids = set()
        request_names = set()
        for a in module.actions:
            if a.id in ids:
                raise CatalogueError(f"{a.where}: action {module.id}/{a.id} twice")
            ids.add(a.id)
            if a.reply is None:
                raise CatalogueError(f"{a.where}: every action has a reply section")
            if a.request is not None:
                if a.request_name in request_names:
                    raise CatalogueError(f"{a.where}: request name {a.request_name} twice")
                request_names.add(a.request_name)
                walk(a.request, True)
            if a.codec_request is not None:
                if a.request is not None:
                    raise CatalogueError(f"{a.where}: 'codec request' only where the link sends none")
                walk(a.codec_request, True)
            walk(a.reply, False)
            if not re.fullmatch(r"[a-z0-9_]+", a.name):
                raise CatalogueError(f"{a.where}: action names are lower case")
        module.actions.sort(key=lambda a: a.id)
    for name, fields in fights.items():
        walk(fields, False)


def flatten(fields):
    """The compiled codecs' view: wrappers give their fields to their parent."""
    out = []
    for f in fields:
        if f.kind == "wrapper":
            out.extend(flatten(f.children))
            continue
        g = Field(f.name, f.kind, f.where, f.element)
        g.children = flatten(f.children)
        out.append(g)
    return out


def codec_request(action):
    if action.request is not None:
        return flatten(action.request)
    return flatten(action.codec_request or [])


# ---------------------------------------------------------------------------------------------
# Property-list templates


def plist_items(fields, indent):
    pad = "\t" * indent
    out = [pad + "<array>"]
    for f in fields:
        out.append(pad + "\t<dict>")
        out.append(pad + f"\t\t<key>name</key>\n{pad}\t\t<string>{escape(f.name)}</string>")
        if f.kind == "list" and f.element:
            member = Field("value", f.element, f.where)
            out.append(pad + "\t\t<key>type</key>")
            out.extend(plist_items([member], indent + 2))
        elif f.kind in ("list", "record", "wrapper"):
            out.append(pad + "\t\t<key>type</key>")
            out.extend(plist_items(f.children, indent + 2))
            if f.kind != "list":
                out.append(pad + "\t\t<key>class</key>\n" + pad + "\t\t<string>1</string>")
        else:
            out.append(pad + f"\t\t<key>type</key>\n{pad}\t\t<string>{TEMPLATE_TYPE[f.kind]}</string>")
        out.append(pad + "\t</dict>")
    out.append(pad + "</array>")
    return out


def plist(entries, fields):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', "<dict>"]
    for key, value in entries:
        out.append(f"\t<key>{key}</key>\n\t<string>{escape(str(value))}</string>")
    out.append("\t<key>protocol</key>")
    out.extend(plist_items(fields, 1))
    out.append("</dict>")
    out.append("</plist>")
    return "\n".join(out) + "\n"


def up_template_name(action):
    return f"protocol_up_{action.module.name}_{action.request_name}.plist"


def down_template_name(action):
    return f"protocol_down_{action.module.id}_{action.id}.plist"


def templates(modules, fights):
    files = {}
    for module in modules.values():
        for a in module.actions:
            if a.request is not None:
                files[up_template_name(a)] = plist(
                    [("module_id", module.id), ("action_id", a.id)], a.request)
            files[down_template_name(a)] = plist(
                [("module_name", module.name), ("action_name", a.name)], a.reply)
    for name, fields in fights.items():
        files[f"protocol_down_{name}.plist"] = plist([], fields)
    return files


# ---------------------------------------------------------------------------------------------
# The action table and field lists

KIND_ENUM = {"u8": "U8", "u16": "U16", "u32": "U32", "u64": "U64", "string": "String",
             "list": "List", "record": "Record", "wrapper": "Wrapper", "fight": "FightResult"}


def cstr(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def catalogue_header(modules, fights):
    rows = []       # flat field table; each field's children are a contiguous run

    def add(fields):
        """Adds a run of sibling fields (children first placed after), returns (first, count)."""
        first = len(rows)
        for f in fields:
            rows.append(None)
        for i, f in enumerate(fields):
            if f.element:
                kids = add([Field("value", f.element, f.where)])
            else:
                kids = add(f.children) if f.children else (0, 0)
            rows[first + i] = (f, kids)
        return first, len(fields)

    table = []
    for module in modules.values():
        for a in module.actions:
            req = add(a.request) if a.request else (0, 0)
            rep = add(a.reply) if a.reply else (0, 0)
            creq = add(codec_request(a)) if a.codec else (0, 0)
            table.append((module, a, req, rep, creq))
    fight_rows = [(name, add(fields)) for name, fields in fights.items()]

    out = []
    out.append("#pragma once")
    out.append("// The game's messages as data: every action of both modules with its request and")
    out.append("// reply fields in wire order. Written by the build from messages/*.msg; edit those.")
    out.append("")
    out.append("#include <cstdint>")
    out.append("#include <span>")
    out.append("#include <string_view>")
    out.append("")
    out.append("namespace messages {")
    out.append("")
    out.append("/// What a field is on the wire. A `Wrapper` is a record (no bytes of its own) that the")
    out.append("/// templates carry and the compiled codecs read in place.")
    out.append("enum class Kind : std::uint8_t { U8, U16, U32, U64, String, List, Record, Wrapper, FightResult };")
    out.append("")
    out.append("struct Field {")
    out.append("    std::string_view name;")
    out.append("    Kind kind;")
    out.append("    std::uint16_t first;  ///< the members of a list element or record, in kFields")
    out.append("    std::uint16_t count;")
    out.append("};")
    out.append("")
    out.append("struct FieldRun {")
    out.append("    std::uint16_t first = 0;")
    out.append("    std::uint16_t count = 0;")
    out.append("};")
    out.append("")
    out.append("struct Action {")
    out.append("    int moduleId;")
    out.append("    int actionId;")
    out.append("    std::string_view moduleName;")
    out.append("    std::string_view actionName;")
    out.append("    std::string_view requestName;   ///< the name the request goes out under")
    out.append("    std::string_view builder;       ///< empty when the application sends no request")
    out.append("    std::string_view upTemplate;    ///< request template file name, or empty")
    out.append("    std::string_view downTemplate;  ///< reply template file name")
    out.append("    bool requestIsDictionary;       ///< the builder takes the whole field dictionary")
    out.append("    bool replyPartial;              ///< only the fields the application reads are listed")
    out.append("    bool hasCodec;                  ///< the compiled codecs cover this action")
    out.append("    FieldRun request;")
    out.append("    FieldRun reply;")
    out.append("    FieldRun codecRequest;          ///< the compiled encoder's fields (wrappers flattened)")
    out.append("    bool hasRequest() const { return !builder.empty(); }")
    out.append("};")
    out.append("")
    out.append("struct FightResult {")
    out.append("    std::string_view name;")
    out.append("    std::string_view downTemplate;")
    out.append("    FieldRun fields;")
    out.append("};")
    out.append("")
    out.append("inline constexpr Field kFields[] = {")
    for f, (first, count) in rows:
        out.append(f"    {{{cstr(f.name)}, Kind::{KIND_ENUM[f.kind]}, {first}, {count}}},")
    if not rows:
        out.append('    {"", Kind::U8, 0, 0},')
    out.append("};")
    out.append("")
    out.append("inline constexpr Action kActions[] = {")
    for module, a, req, rep, creq in table:
        up = up_template_name(a) if a.request is not None else ""
        out.append(f"    {{{module.id}, {a.id}, {cstr(module.name)}, {cstr(a.name)}, {cstr(a.request_name)},")
        out.append(f"     {cstr(a.builder_name)}, {cstr(up)}, {cstr(down_template_name(a))},")
        out.append(f"     {str(a.request_dictionary).lower()}, {str(a.reply_partial).lower()}, {str(a.codec).lower()},")
        out.append(f"     {{{req[0]}, {req[1]}}}, {{{rep[0]}, {rep[1]}}}, {{{creq[0]}, {creq[1]}}}}},")
    out.append("};")
    out.append("")
    out.append("inline constexpr FightResult kFightResults[] = {")
    for name, (first, count) in fight_rows:
        out.append(f"    {{{cstr(name)}, {cstr('protocol_down_' + name + '.plist')}, {{{first}, {count}}}}},")
    out.append("};")
    out.append(f"inline constexpr std::size_t kFightResultCount = {len(fight_rows)};")
    out.append("")
    out.append("/// The fields of a run, in wire order.")
    out.append("inline std::span<const Field> fields(FieldRun run) { return {kFields + run.first, run.count}; }")
    out.append("/// The members of a list element or record.")
    out.append("inline std::span<const Field> members(const Field& f) { return {kFields + f.first, f.count}; }")
    out.append("inline std::span<const Action> actions() { return kActions; }")
    out.append("")
    out.append("/// The action of a module and action id, or null.")
    out.append("inline const Action* findAction(int moduleId, int actionId) {")
    out.append("    for (const Action& a : kActions)")
    out.append("        if (a.moduleId == moduleId && a.actionId == actionId) return &a;")
    out.append("    return nullptr;")
    out.append("}")
    out.append("")
    out.append("/// The action a request of this module and name sends, or null.")
    out.append("inline const Action* findRequest(std::string_view moduleName, std::string_view requestName) {")
    out.append("    for (const Action& a : kActions)")
    out.append("        if (a.hasRequest() && a.moduleName == moduleName && a.requestName == requestName) return &a;")
    out.append("    return nullptr;")
    out.append("}")
    out.append("")
    out.append("}  // namespace messages")
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------------------------------------
# Compiled codecs


def encoder_lines(fields, source, depth):
    out = []
    pad = "    " * (depth + 1)
    for f in fields:
        if f.kind in SCALARS or f.kind == "string":
            out.append(f"{pad}out.{f.kind}({source}, {cstr(f.name)});")
        elif f.kind == "list" and f.element:
            out.append(f"{pad}out.listOf{f.element.upper()}({source}, {cstr(f.name)});")
        else:
            raise CatalogueError(f"{f.where}: the compiled encoders write no {f.kind} fields")
    return out


WIRE_KIND = {"u8": "U8", "u16": "U16", "u32": "U32", "u64": "U64", "string": "Text", "list": "List",
             "record": "Record"}


def decoder_tables(fields, table, out):
    """Appends to `out` the field tables of `fields` (those of their members first) and
    returns the name of the table of `fields`; `table` names it."""
    rows = []
    for i, f in enumerate(fields):
        if f.kind not in WIRE_KIND or (f.kind == "list" and f.element):
            raise CatalogueError(f"{f.where}: the compiled decoders read no {f.kind} fields")
        if len(f.name.encode("utf-8")) > 255:
            raise CatalogueError(f"{f.where}: a field name of more than 255 bytes")
        members = "nullptr"
        if f.kind in ("list", "record"):
            members = decoder_tables(f.children, f"{table}_{i}", out)
        min_size = f.element_min_size() if f.kind == "list" else 0
        count = len(f.children)
        if f.kind in SCALARS:
            # A number gives the numbers in a row from it, and their bytes.
            run = list(itertools.takewhile(lambda g: g.kind in SCALARS, fields[i:]))
            count, min_size = len(run), sum(SCALARS[g.kind] for g in run)
        rows.append(f"    {{{cstr(f.name)}, {members}, {min_size}, {count}, "
                    f"{len(f.name.encode('utf-8'))}, WireField::{WIRE_KIND[f.kind]}}},")
    if not rows:
        return "nullptr"
    out.append(f"constexpr WireField {table}[] = {{")
    out.extend(rows)
    out.append("};")
    return table


def codec_sources(modules):
    covered = [(m, a) for m in modules.values() for a in m.actions if a.codec]
    h = ["#pragma once",
         "// The compiled codecs: one encoder and one decoder per message of the catalogue.",
         "// Written by the build from messages/*.msg; edit those.",
         "",
         "#include <cstddef>",
         "#include <cstdint>",
         "#include <span>",
         "",
         "#include \"codec/MessageCodec.h\"",
         "",
         "namespace codec {",
         "",
         "/// Encoders `pack_<module>_<action>` turn a request dictionary into a whole request frame",
         "/// (4-byte length, one-byte module and action ids, the fields); decoders",
         "/// `unpack_<module>_<action>` read a reply's fields from `length` bytes, starting",
         "/// `offset` bytes in.",
         "struct QAVMsg {"]
    for m, a in covered:
        h.append(f"    static Packed pack_{m.id}_{a.id}(const Dictionary& request);  // {a.name}")
        h.append(f"    static Unpacked unpack_{m.id}_{a.id}(const std::uint8_t* bytes, std::size_t length, std::size_t offset);")
    h += ["};",
          "",
          "/// One message's codec pair, for callers that pick a message by its ids.",
          "struct MessageCodec {",
          "    int moduleId;",
          "    int actionId;",
          "    const char* name;",
          "    Packed (*pack)(const Dictionary& request);",
          "    Unpacked (*unpack)(const std::uint8_t* bytes, std::size_t length, std::size_t offset);",
          "};",
          "",
          "/// Every codec pair, by module and then action id.",
          "std::span<const MessageCodec> messageCodecs();",
          "/// The codec pair of a message, or null when the codecs do not cover it.",
          "const MessageCodec* findMessageCodec(int moduleId, int actionId);",
          "",
          "}  // namespace codec",
          ""]
    c = ["// Written by the build from messages/*.msg; edit those.",
         "",
         "#include \"codec/QAVMsg.h\"",
         "",
         "namespace codec {",
         ""]
    for m, a in covered:
        req = codec_request(a)
        c.append(f"// {m.id}/{a.id} {a.name}")
        c.append(f"Packed QAVMsg::pack_{m.id}_{a.id}(const Dictionary& {'request' if req else '/*request*/'}) {{")
        c.append(f"    FrameWriter out({m.id}, {a.id});")
        c.extend(encoder_lines(req, "request", 0))
        c.append("    return out.finish();")
        c.append("}")
        c.append("")
        rep = flatten(a.reply)
        # The reply's fields as tables, in wire order, read by one reader for every message.
        tables = []
        top = decoder_tables(rep, f"kReply_{m.id}_{a.id}", tables)
        if tables:
            c.append("namespace {")
            c.extend(tables)
            c.append("}  // namespace")
        c.append(f"Unpacked QAVMsg::unpack_{m.id}_{a.id}(const std::uint8_t* bytes, std::size_t length, std::size_t offset) {{")
        c.append(f"    FieldReader in(bytes, length, offset, {m.id}, {a.id});")
        c.append(f"    auto reply = Dictionary::create({len(rep)});")
        if tables:
            c.append(f"    in.fields(*reply, {top}, {len(rep)});")
        c.append("    return in.finish(std::move(reply));")
        c.append("}")
        c.append("")
    c.append("namespace {")
    c.append("constexpr MessageCodec kCodecs[] = {")
    for m, a in covered:
        c.append(f"    {{{m.id}, {a.id}, {cstr(a.name)}, &QAVMsg::pack_{m.id}_{a.id}, &QAVMsg::unpack_{m.id}_{a.id}}},")
    c.append("};")
    c.append("}  // namespace")
    c.append("")
    c.append("std::span<const MessageCodec> messageCodecs() { return kCodecs; }")
    c.append("")
    c.append("const MessageCodec* findMessageCodec(int moduleId, int actionId) {")
    c.append("    for (const MessageCodec& m : kCodecs)")
    c.append("        if (m.moduleId == moduleId && m.actionId == actionId) return &m;")
    c.append("    return nullptr;")
    c.append("}")
    c.append("")
    c.append("}  // namespace codec")
    return "\n".join(h), "\n".join(c) + "\n", len(covered)


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--messages", required=True, help="folder of the .msg files")
    ap.add_argument("--plist", help="folder for the property-list templates")
    ap.add_argument("--generated", help="folder for the generated C++ sources")
    ap.add_argument("--stamp", help="file touched after a successful run")
    args = ap.parse_args()

    modules, fights = {}, {}
    try:
        for name in sorted(os.listdir(args.messages)):
            if name.endswith(".msg"):
                parse_file(os.path.join(args.messages, name), modules, fights)
        check(modules, fights)
        modules = dict(sorted(modules.items()))
        if args.plist:
            files = templates(modules, fights)
            os.makedirs(args.plist, exist_ok=True)
            for stale in os.listdir(args.plist):
                if stale.startswith("protocol_") and stale not in files:
                    os.remove(os.path.join(args.plist, stale))
            for name, text in files.items():
                write_if_changed(os.path.join(args.plist, name), text)
        if args.generated:
            write_if_changed(os.path.join(args.generated, "messages", "Catalogue.h"),
                             catalogue_header(modules, fights))
            header, source, _ = codec_sources(modules)
            write_if_changed(os.path.join(args.generated, "codec", "QAVMsg.h"), header)
            write_if_changed(os.path.join(args.generated, "codec", "QAVMsg.cpp"), source)
    except CatalogueError as e:
        print(f"messages: {e}", file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("")
    return 0


if __name__ == "__main__":
    sys.exit(main())
