#!/usr/bin/env python3
"""Writes the MQL4 import header of Halden.dll from the DLL's export list.

    python3 tools/gen_mql4_header.py                  # rewrite mql4/Include/Halden.mqh
    python3 tools/gen_mql4_header.py --check          # fail when it is out of date
    python3 tools/gen_mql4_header.py --against DLL    # fail when the built DLL differs

Input:  resources/halden/exports/*.def, the fragments the DLL's .def file is
        assembled from. Each export an MQL4 program calls carries its MQL4
        form as a comment on its line:

            SetQueue1=SetQueue1@8 ; int (int chart, ansi text) | 0 no panel, 2 stored

        result type, parameters, and after "|" the result codes. Types: int,
        long (64-bit), double, void (result only), wide (UTF-16 text: string),
        bstr (result only, a BSTR: string), and ansi / utf8 (narrow text in
        the ANSI code page or as UTF-8: bytes for parameters, an address for
        results). Lines marked PRIVATE are the COM entry points and are not
        for MQL4.
Output: mql4/Include/Halden.mqh, committed, with the #import block, the
        text helpers and a string form of every export that takes or gives
        narrow text.
"""
import pathlib
import re
import struct
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FRAGMENTS = ROOT / "resources/halden/exports"
HEADER = ROOT / "mql4/Include/Halden.mqh"

# MQL4 declaration type and stdcall stack size of each parameter type.
PARAMETERS = {
    "int": ("int", 4),
    "long": ("long", 8),
    "double": ("double", 8),
    "wide": ("string", 4),
    "ansi": ("uchar", 4),
    "utf8": ("uchar", 4),
}
RESULTS = {
    "int": "int",
    "long": "long",
    "double": "double",
    "void": "void",
    "wide": "string",
    "bstr": "string",
    "ansi": "int",
    "utf8": "int",
}
CODE_PAGES = {"ansi": "CP_ACP", "utf8": "CP_UTF8"}

LINE = re.compile(r"^\s*(\w+)\s*=\s*(\w+)@(\d+)\s*(PRIVATE)?\s*(?:;(.*))?$")
FORM = re.compile(r"^\s*(\w+)\s*\((.*?)\)\s*(?:\|\s*(.*))?$")


class Export:
    def __init__(self, where, name, decorated_size, form):
        self.where = where
        self.name = name
        self.decorated_size = decorated_size
        match = FORM.match(form)
        if not match:
            raise ValueError(f"{where}: the MQL4 form must read 'result (type name, ...) | codes'")
        self.result, parameters, codes = match.groups()
        if self.result not in RESULTS:
            raise ValueError(f"{where}: unknown result type {self.result!r}")
        self.codes = (codes or "").strip()
        self.parameters = []
        for parameter in filter(None, (p.strip() for p in parameters.split(","))):
            parts = parameter.split()
            if len(parts) != 2 or parts[0] not in PARAMETERS:
                raise ValueError(f"{where}: parameter {parameter!r} is not 'type name'")
            self.parameters.append((parts[0], parts[1]))
        size = sum(PARAMETERS[kind][1] for kind, _ in self.parameters)
        if size != decorated_size:
            raise ValueError(
                f"{where}: the parameters take {size} bytes, the export's decoration says "
                f"{decorated_size}")

    def declaration(self):
        parameters = []
        for kind, name in self.parameters:
            mql_type = PARAMETERS[kind][0]
            parameters.append(f"uchar &{name}[]" if mql_type == "uchar" else f"{mql_type} {name}")
        return f"{RESULTS[self.result]} {self.name}({', '.join(parameters)});"

    def needs_string_form(self):
        return self.result in CODE_PAGES or any(k in CODE_PAGES for k, _ in self.parameters)

    def string_form(self):
        parameters = []
        lines = []
        arguments = []
        for kind, name in self.parameters:
            if kind in CODE_PAGES:
                parameters.append(f"string {name}")
                lines.append(f"   uchar {name}Bytes[];")
                lines.append(f"   HaldenTextBytes({name}, {name}Bytes, {CODE_PAGES[kind]});")
                arguments.append(f"{name}Bytes")
            else:
                parameters.append(f"{PARAMETERS[kind][0]} {name}")
                arguments.append(name)
        call = f"{self.name}({', '.join(arguments)})"
        if self.result in CODE_PAGES:
            result_type = "string"
            lines.append(f"   return HaldenTextAt({call}, {CODE_PAGES[self.result]});")
        else:
            result_type = RESULTS[self.result]
            lines.append(f"   {'' if result_type == 'void' else 'return '}{call};")
        head = f"{result_type} Halden{self.name}({', '.join(parameters)})"
        return "\n".join([head, "  {", *lines, "  }"])


def read_exports():
    exports, unannotated = [], []
    for fragment in sorted(FRAGMENTS.glob("*.def")):
        for number, text in enumerate(fragment.read_text().splitlines(), 1):
            if not text.strip():
                continue
            where = f"{fragment.relative_to(ROOT)}:{number}"
            match = LINE.match(text)
            if not match:
                raise ValueError(f"{where}: not an export line: {text!r}")
            name, target, size, private, form = match.groups()
            if name != target:
                raise ValueError(f"{where}: {name} is exported under another name")
            if private:
                continue
            if not form or not form.strip():
                unannotated.append(f"{where}: {name} has no MQL4 form")
                continue
            exports.append(Export(where, name, int(size), form))
    if unannotated:
        raise ValueError("\n".join(unannotated))
    return exports


PREAMBLE = """\
// The imports of Halden.dll for MQL4 programs: #include <Halden.mqh>.
//
// Generated by tools/gen_mql4_header.py from the DLL's export list; do not
// edit. Strings of MQL4 are UTF-16. The exports that take or give narrow
// text take it as bytes (uchar arrays) and give it as the address of a
// buffer; each of them has a string form below, named Halden<export>, that
// converts in the encoding the export uses (ANSI code page or UTF-8). The
// exports whose parameters are strings take UTF-16 text directly. Text
// results are new buffers that Halden never frees.

#import "Halden.dll"
"""

HELPERS = """\
#import

#import "kernel32.dll"
int lstrlenA(int text);
void RtlMoveMemory(uchar &destination[], int source, int length);
#import

// The bytes of a text in a code page, with the terminating zero.
void HaldenTextBytes(string text, uchar &bytes[], uint codePage)
  {
   StringToCharArray(text, bytes, 0, WHOLE_ARRAY, codePage);
  }

// The narrow text at an address Halden returned, decoded from a code page.
string HaldenTextAt(int address, uint codePage)
  {
   if(address == 0)
      return "";
   int length = lstrlenA(address);
   if(length <= 0)
      return "";
   uchar bytes[];
   ArrayResize(bytes, length);
   RtlMoveMemory(bytes, address, length);
   return CharArrayToString(bytes, 0, length, codePage);
  }
"""


def render(exports):
    parts = [PREAMBLE]
    for export in exports:
        if export.codes:
            parts.append(f"// {export.codes}\n")
        parts.append(export.declaration() + "\n")
    parts.append(HELPERS)
    for export in exports:
        if export.needs_string_form():
            parts.append("\n" + export.string_form() + "\n")
    return "".join(parts)


def exported_names(dll_path):
    """Names of the export table of a PE image."""
    image = pathlib.Path(dll_path).read_bytes()
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        raise ValueError(f"{dll_path}: not a PE image")
    sections_count = struct.unpack_from("<H", image, pe + 6)[0]
    optional_size = struct.unpack_from("<H", image, pe + 20)[0]
    optional = pe + 24
    magic = struct.unpack_from("<H", image, optional)[0]
    directories = optional + (96 if magic == 0x10B else 112)
    export_rva = struct.unpack_from("<I", image, directories)[0]
    sections = []
    for index in range(sections_count):
        at = optional + optional_size + 40 * index
        size, rva, _, raw = struct.unpack_from("<IIII", image, at + 8)
        sections.append((rva, max(size, 1), raw))

    def offset(rva):
        for start, size, raw in sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError(f"{dll_path}: address {rva:#x} lies in no section")

    directory = offset(export_rva)
    # IMAGE_EXPORT_DIRECTORY: NumberOfNames at 24, AddressOfNames at 32.
    count, = struct.unpack_from("<I", image, directory + 24)
    names_rva, = struct.unpack_from("<I", image, directory + 32)
    names = []
    names_at = offset(names_rva)
    for index in range(count):
        name_at = offset(struct.unpack_from("<I", image, names_at + 4 * index)[0])
        names.append(image[name_at:image.index(b"\0", name_at)].decode("ascii"))
    return names


def main(arguments):
    try:
        exports = read_exports()
    except ValueError as problem:
        print(problem, file=sys.stderr)
        return 1
    text = render(exports)
    if "--check" in arguments:
        if not HEADER.exists() or HEADER.read_text() != text:
            print(f"{HEADER.relative_to(ROOT)} is out of date: run tools/gen_mql4_header.py",
                  file=sys.stderr)
            return 1
        return 0
    if "--against" in arguments:
        dll = arguments[arguments.index("--against") + 1]
        private = {"DllCanUnloadNow", "DllGetClassObject", "DllInstall", "DllRegisterServer",
                   "DllUnregisterServer"}
        in_dll = set(exported_names(dll)) - private
        declared = {export.name for export in exports}
        problems = [f"{name}: exported by the DLL, not declared in the header"
                    for name in sorted(in_dll - declared)]
        problems += [f"{name}: declared in the header, not exported by the DLL"
                     for name in sorted(declared - in_dll)]
        header = HEADER.read_text()
        problems += [f"{export.name}: the committed header lacks '{export.declaration()}'"
                     for export in exports if export.declaration() not in header]
        for problem in problems:
            print(problem, file=sys.stderr)
        return 1 if problems else 0
    HEADER.parent.mkdir(parents=True, exist_ok=True)
    HEADER.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
