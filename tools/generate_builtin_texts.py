#!/usr/bin/env python3
"""Generates the installer's built-in translation tables from a markdown text.

Usage: generate_builtin_texts.py <markdown file> [<repository root>]

The markdown holds one table per language, introduced by a line
`Table "<language>":` and made of rows `| `Key` | "text" |`, where a row may
add a remark in parentheses after the closing quotation mark. The text between
the first and the closing quotation mark is taken exactly as it stands, inner
quotation marks, leading blanks and no-break spaces included. The remarks that
describe invisible characters are checked against the text, so a copy that
lost them is refused.

Writes, below the repository root (default: the parent of this folder):
  installer/texts/builtin_text_tables.cpp   the tables as a UTF-8 C++ source
  tests/fixtures/installer_texts/builtin_texts.tsv
      language, key and text per line, tab-separated, UTF-8; the test data
      that the compiled tables are compared with.
"""

import os
import re
import sys

TABLE_HEADING = re.compile(r'^Table "([^"]+)":\s*$')
ROW = re.compile(r"^\|\s*`([A-Za-z0-9]+)`\s*\|\s*(.*?)\s*\|\s*$")
NBSP = "\u00a0"


def fail(message):
    sys.exit("generate_builtin_texts: " + message)


def text_of_cell(cell, where):
    if not cell.startswith('"'):
        fail(f"{where}: the text is not quoted: {cell!r}")
    if cell.endswith('"') and len(cell) >= 2:
        return cell[1:-1], ""
    if not cell.endswith(")"):
        fail(f"{where}: unexpected text after the closing quotation mark: {cell!r}")
    # The remark itself may quote words, so the text ends at the last
    # quotation mark that a parenthesised remark follows.
    end = cell.rfind('" (')
    if end <= 0:
        fail(f"{where}: cannot find the end of the text: {cell!r}")
    return cell[1:end], cell[end + 3 : -1]


def check_remark(text, remark, where):
    """The remarks are the only place where invisible characters show."""
    match = re.search(r"begins with (\d+) blanks?", remark)
    if match:
        count = int(match.group(1))
        if not text.startswith(" " * count) or text[count : count + 1] == " ":
            fail(f"{where}: the text does not begin with {count} blank(s)")
    if "ends with a no-break space" in remark and not text.endswith(NBSP):
        fail(f"{where}: the text does not end with a no-break space")
    if "no-break space" in remark and NBSP not in text:
        fail(f"{where}: the text holds no no-break space")
    if "both sides of the word" in remark:
        word = remark.split("both sides of the word", 1)[1].split()[0]
        if NBSP + word + NBSP not in text:
            fail(f"{where}: no-break spaces missing around {word!r}")


def read_tables(lines):
    tables = []  # (language, [(key, text)])
    current = None
    for number, line in enumerate(lines, 1):
        line = line.rstrip("\n")
        heading = TABLE_HEADING.match(line)
        if heading:
            current = (heading.group(1), [])
            tables.append(current)
            continue
        if current is None:
            continue
        if not line.startswith("|"):
            if current[1]:
                current = None
            continue
        row = ROW.match(line)
        if not row:
            continue  # the header and the separator row
        where = f"line {number}"
        text, remark = text_of_cell(row.group(2), where)
        check_remark(text, remark, where)
        if any(c in text for c in "\t\r\n"):
            fail(f"{where}: the text holds a tab or line break")
        current[1].append((row.group(1), text))
    return tables


def translated_keys(lines):
    """Keys that the list of all text keys marks as translated ("yes")."""
    keys = []
    for line in lines:
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) == 4 and re.fullmatch(r"`[A-Za-z0-9]+`", cells[0]) and cells[3] == "yes":
            keys.append(cells[0].strip("`"))
    return keys


def check_tables(tables, expected_keys):
    if not tables:
        fail("no translation table found")
    first_keys = [key for key, _ in tables[0][1]]
    if expected_keys and first_keys != expected_keys:
        fail("the tables' keys differ from the keys marked as translated")
    for language, rows in tables:
        keys = [key for key, _ in rows]
        if keys != first_keys:
            fail(f'table "{language}" has other keys than table "{tables[0][0]}"')
        if len(set(k.lower() for k in keys)) != len(keys):
            fail(f'table "{language}" names a key twice')


def cpp_literal(text):
    out = []
    for c in text:
        if c == "\\":
            out.append("\\\\")
        elif c == '"':
            out.append('\\"')
        elif ord(c) < 0x20 or c == NBSP or 0x2000 <= ord(c) <= 0x200F or c == "\ufeff":
            # Invisible in an editor: written as an escape so it is seen.
            out.append(f"\\u{ord(c):04X}")
        else:
            out.append(c)
    return 'u"' + "".join(out) + '"'


def write_cpp(path, tables):
    lines = [
        "\ufeff// Generated by tools/generate_builtin_texts.py; edit the generator's input,",
        "// not this file. Saved as UTF-8 with a byte-order mark so that every",
        "// compiler reads the texts alike; invisible characters are escapes.",
        "// clang-format off",
        '#include "installer/texts/builtin_text_tables.h"',
        "",
        "namespace installer::texts::detail {",
        "",
        "using namespace std::string_view_literals;",
        "",
        "const BuiltInEntry kBuiltInEntries[] = {",
    ]
    for language, rows in tables:
        for key, text in rows:
            lines.append(f'    {{"{language}"sv, "{key}"sv, {cpp_literal(text)}sv}},')
    lines += [
        "};",
        "",
        "const std::size_t kBuiltInEntryCount = sizeof(kBuiltInEntries) / sizeof(kBuiltInEntries[0]);",
        "",
        "}  // namespace installer::texts::detail",
        "// clang-format on",
        "",
    ]
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines))


def write_tsv(path, tables):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        for language, rows in tables:
            for key, text in rows:
                out.write(f"{language}\t{key}\t{text}\n")


def main(argv):
    if len(argv) not in (2, 3):
        fail(__doc__.strip().splitlines()[2])
    root = argv[2] if len(argv) == 3 else os.path.join(os.path.dirname(__file__), "..")
    with open(argv[1], encoding="utf-8") as source:
        lines = source.readlines()
    tables = read_tables(lines)
    check_tables(tables, translated_keys(lines))
    write_cpp(os.path.join(root, "installer/texts/builtin_text_tables.cpp"), tables)
    write_tsv(os.path.join(root, "tests/fixtures/installer_texts/builtin_texts.tsv"), tables)
    count = sum(len(rows) for _, rows in tables)
    print(f"{len(tables)} tables, {count} texts")


if __name__ == "__main__":
    main(sys.argv)
