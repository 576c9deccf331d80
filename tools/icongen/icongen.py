#!/usr/bin/env python3
"""Generates the location icon catalogue's table from the icon names and the icon font's metadata.

icongen.py --non-brand NAMES --brand NAMES --metadata JSON --license free|pro --output FILE

writes FILE, a C++ source with the catalogue's titles and its table of entries (title, face, code
point, drawable flag) in catalogue order. The two name lists fix which icons the catalogue holds
and in what order; the metadata gives each icon's code point and the styles its licence draws.
Any fault in the inputs fails the run before anything is written, so no partial table is made.
"""

import argparse
import json
import re
import sys
from pathlib import Path

# The face of every style, in the order of an icon's entries, with its title prefix.
NON_BRAND_STYLES = [
    ("Solid", "solid", ("classic", "solid")),
    ("Regular", "", ("classic", "regular")),
    ("Light", "light", ("classic", "light")),
    ("Thin", "thin", ("classic", "thin")),
    ("SharpSolid", "sharpSolid", ("sharp", "solid")),
    ("SharpRegular", "sharpRegular", ("sharp", "regular")),
    ("SharpLight", "sharpLight", ("sharp", "light")),
    ("SharpThin", "sharpThin", ("sharp", "thin")),
]
BRANDS = ("Brands", ("classic", "brands"))
# A namesake's brand entry stands between its thin and its sharp solid entries.
NAMESAKE_BRAND_SLOT = 4
NAMESAKE_PREFIX = "brands"

# Metadata keys that begin with a digit, and the names that spell them.
SPELT_OUT_KEYS = {
    "0": "zero", "1": "one", "2": "two", "3": "three", "4": "four", "5": "five", "6": "six",
    "7": "seven", "8": "eight", "9": "nine", "00": "zeroZero",
    "360-degrees": "threeHundredSixtyDegrees", "42-group": "fortyTwoGroup",
    "500px": "fiveHundredPx",
}
LEADING_NON_BRAND = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight",
                     "nine", "zeroZero", "threeHundredSixtyDegrees"]
LEADING_BRAND = ["fortyTwoGroup", "fiveHundredPx"]
# The one brand icon out of name order: it stands directly before this name.
DISPLACED_BRAND = ("page4", "pagelines", ["pageCaretDown", "pageCaretUp"])
EXPECTED_COUNTS = {"non-brand": 3323, "brand": 495, "namesakes": 4}

NAME_PATTERN = re.compile(r"[a-z][A-Za-z0-9]*")
HEX_PATTERN = re.compile(r"[0-9a-fA-F]{1,6}")


class InputError(Exception):
    pass


def catalogue_name(key):
    """The catalogue's name of a metadata key: lower camel case, digit keys spelt out."""
    if key in SPELT_OUT_KEYS:
        return SPELT_OUT_KEYS[key]
    if key[:1].isdigit():
        raise InputError(f"key '{key}' begins with a digit and has no spelt-out name")
    words = key.split("-")
    return words[0] + "".join(word[:1].upper() + word[1:] for word in words[1:])


def capitalised(name):
    return name[:1].upper() + name[1:]


def read_names(path, kind):
    try:
        names = [line.strip() for line in Path(path).read_text(encoding="ascii").splitlines()]
    except (OSError, UnicodeDecodeError) as error:
        raise InputError(f"{path}: {error}") from error
    names = [name for name in names if name]
    for name in names:
        if not NAME_PATTERN.fullmatch(name):
            raise InputError(f"{path}: '{name}' is not a lower camel case ASCII name")
    if len(names) != EXPECTED_COUNTS[kind]:
        raise InputError(f"{path}: {len(names)} {kind} names, not {EXPECTED_COUNTS[kind]}")
    return names


def read_metadata(path, license_name):
    """Per catalogue name: its code point and the (family, style) pairs the licence draws."""
    try:
        records = json.loads(Path(path).read_text(encoding="utf-8"))
    except (OSError, UnicodeDecodeError, json.JSONDecodeError) as error:
        raise InputError(f"{path}: {error}") from error
    if not isinstance(records, dict):
        raise InputError(f"{path}: the metadata is not an object of icon records")
    icons = {}
    for key, record in records.items():
        unicode = record.get("unicode") if isinstance(record, dict) else None
        if not isinstance(unicode, str) or not HEX_PATTERN.fullmatch(unicode):
            raise InputError(f"{path}: key '{key}' has no hexadecimal unicode")
        try:
            name = catalogue_name(key)
        except InputError as error:
            raise InputError(f"{path}: {error}") from error
        styles = set()
        for entry in record.get("familyStylesByLicense", {}).get(license_name, []):
            styles.add((entry.get("family"), entry.get("style")))
        icons[name] = (int(unicode, 16), styles)
    return icons


def check_order(non_brand, brand, namesakes):
    """Fails when a list breaks the catalogue's order rules."""
    if non_brand[:len(LEADING_NON_BRAND)] != LEADING_NON_BRAND:
        raise InputError(f"the non-brand list must begin {', '.join(LEADING_NON_BRAND)}")
    if brand[:len(LEADING_BRAND)] != LEADING_BRAND:
        raise InputError(f"the brand list must begin {', '.join(LEADING_BRAND)}")
    all_names = non_brand + brand
    lowered = {}
    for name in all_names:
        if name.lower() in lowered:
            raise InputError(f"'{name}' and '{lowered[name.lower()]}' are equal when lower-cased")
        lowered[name.lower()] = name
    if len(namesakes) != EXPECTED_COUNTS["namesakes"]:
        raise InputError(f"{len(namesakes)} brand namesakes, not {EXPECTED_COUNTS['namesakes']}")
    for kind, names in (("non-brand", non_brand[len(LEADING_NON_BRAND):]),
                        ("brand", brand_icons_in_order(brand, namesakes))):
        for before, after in zip(names, names[1:]):
            if not before < after:
                raise InputError(f"the {kind} list has '{before}' before '{after}'")


def brand_icons_in_order(brand, namesakes):
    """The brand-only icons after the leading ones, without the displaced one."""
    shown = set(namesakes.values())
    return [name for name in brand[len(LEADING_BRAND):]
            if name not in shown and name != DISPLACED_BRAND[0]]


def merged_icons(non_brand, brand, namesakes):
    """Icon names in catalogue order, each with whether it is brand-only."""
    order = [(name, False) for name in LEADING_NON_BRAND] + [(name, True) for name in LEADING_BRAND]
    rest = sorted([(name, False) for name in non_brand[len(LEADING_NON_BRAND):]] +
                  [(name, True) for name in brand_icons_in_order(brand, namesakes)])
    displaced, successor, predecessors = DISPLACED_BRAND
    if displaced in brand:
        names = [name for name, _ in rest]
        if successor not in names or any(name not in names for name in predecessors):
            raise InputError(f"'{displaced}' has no place before '{successor}'")
        rest.insert(names.index(successor), (displaced, True))
    return order + rest


def namesakes_of(non_brand, brand):
    """Non-brand name to its brand namesake's title."""
    non_brand_set = set(non_brand)
    found = {}
    for title in brand:
        if title.startswith(NAMESAKE_PREFIX) and len(title) > len(NAMESAKE_PREFIX):
            name = title[len(NAMESAKE_PREFIX)].lower() + title[len(NAMESAKE_PREFIX) + 1:]
            if name in non_brand_set:
                found[name] = title
    return found


def catalogue_entries(non_brand, brand, icons):
    """(title, face, code point, drawable) of every entry, in catalogue order."""
    namesakes = namesakes_of(non_brand, brand)
    check_order(non_brand, brand, namesakes)
    entries = []
    for name, brand_only in merged_icons(non_brand, brand, namesakes):
        code_point, styles = icons.get(name, (0, set()))
        if brand_only:
            entries.append((name, BRANDS[0], code_point, BRANDS[1] in styles))
            continue
        icon_entries = [((prefix + capitalised(name)) if prefix else name, face, code_point,
                         family_style in styles)
                        for face, prefix, family_style in NON_BRAND_STYLES]
        if name in namesakes:
            icon_entries.insert(NAMESAKE_BRAND_SLOT,
                                (namesakes[name], BRANDS[0], code_point, BRANDS[1] in styles))
        entries.extend(icon_entries)
    return entries


def unlisted_names(non_brand, brand, icons):
    listed = set(non_brand) | set(brand)
    return sorted(name for name in icons if name not in listed)


def cpp_source(entries):
    titles = []
    rows = []
    offset = 0
    for title, face, code_point, drawable in entries:
        titles.append(title)
        rows.append(f"    {{{offset}, {len(title)}, {face}, "
                    f"{'true' if drawable else 'false'}, 0x{code_point:04X}}},")
        offset += len(title)
    chunks = []
    line = ""
    for title in titles:
        if len(line) + len(title) > 90:
            chunks.append(f'    u"{line}"')
            line = ""
        line += title
    chunks.append(f'    u"{line}"')
    return "\n".join([
        "// Generated by tools/icongen/icongen.py from the icon names and the icon font's metadata.",
        '#include "features/location_feature/location/presentation/location_icon_table.h"',
        "",
        "namespace tarnwell {",
        "",
        "namespace {",
        "// Short names of the faces: the compiler reads them 27,079 times.",
        *[f"constexpr IconFace {face} = IconFace::{face};"
          for face in [style[0] for style in NON_BRAND_STYLES] + [BRANDS[0]]],
        "}  // namespace",
        "",
        f"const int kLocationIconCount = {len(entries)};",
        "",
        "const char16_t kLocationIconTitles[] =",
        *chunks[:-1],
        chunks[-1] + ";",
        "",
        "const LocationIconTableEntry kLocationIconTable[] = {",
        *rows,
        "};",
        "",
        "}  // namespace tarnwell",
        "",
    ])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--non-brand", required=True)
    parser.add_argument("--brand", required=True)
    parser.add_argument("--metadata", required=True)
    parser.add_argument("--license", default="free")
    parser.add_argument("--output", required=True)
    arguments = parser.parse_args()
    try:
        non_brand = read_names(arguments.non_brand, "non-brand")
        brand = read_names(arguments.brand, "brand")
        icons = read_metadata(arguments.metadata, arguments.license)
        entries = catalogue_entries(non_brand, brand, icons)
    except InputError as error:
        print(f"icongen: {error}", file=sys.stderr)
        return 1
    for name in unlisted_names(non_brand, brand, icons):
        print(f"icongen: {arguments.metadata}: '{name}' is in neither name list; left out",
              file=sys.stderr)
    source = cpp_source(entries)
    output = Path(arguments.output)
    output.parent.mkdir(parents=True, exist_ok=True)
    if not output.exists() or output.read_text(encoding="utf-8") != source:
        output.write_text(source, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
