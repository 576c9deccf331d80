#!/usr/bin/env python3
"""Generates the table code and the schema snapshots of the offline database.

tablegen.py DESCRIPTIONS OUTPUT writes OUTPUT/generated/offline/...: per description file its
tables' code (<file>_tables.h/.cpp, <file>_tables_instances.cpp), the database's generated base class, the static table
accessors and the schema snapshots of every version. Files whose content is unchanged are left
alone, so that a rebuild compiles only what a changed description touches.
"""

import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from tablegen import database_code, model, snapshot_code, table_code  # noqa: E402

INCLUDE_DIR = "generated/offline"


def tables_header(source):
    return f"{INCLUDE_DIR}/{Path(source).stem}_tables.h"


def outputs(database):
    """Every generated file, by its path below the output folder, with its content."""
    files = {}
    for source in database.description_files:
        tables = database.tables_of_file(source)
        header = tables_header(source)
        files[header] = table_code.header(tables, database)
        files[header[:-2] + ".cpp"] = table_code.source(tables, database, header)
        files[header[:-2] + "_instances.cpp"] = table_code.instances(tables, database, header)
    base = f"{INCLUDE_DIR}/offline_database_tables.h"
    files[base] = database_code.database_header(database)
    files[base[:-2] + ".cpp"] = database_code.database_source(database, base, tables_header)
    accessors = f"{INCLUDE_DIR}/db_table_accessors.h"
    files[accessors] = database_code.accessors_header(database)
    files[accessors[:-2] + ".cpp"] = database_code.accessors_source(
        database, accessors, "core/data/datasource/db/offline/offline_database.h", tables_header)
    snapshots = f"{INCLUDE_DIR}/schema_versions.h"
    files[snapshots] = snapshot_code.header(database)
    files[snapshots[:-2] + ".cpp"] = snapshot_code.source(database, snapshots)
    return files


def write_if_changed(path, content):
    if path.exists() and path.read_text() == content:
        return False
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(content)
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("descriptions", help="the folder of the table descriptions")
    parser.add_argument("output", help="the folder below which generated/offline is written")
    parser.add_argument("--stamp", help="a file touched after every run")
    arguments = parser.parse_args()
    try:
        database = model.load(arguments.descriptions)
    except (model.DescriptionError, KeyError, ValueError) as error:
        print(f"tablegen: {error}", file=sys.stderr)
        return 1
    output = Path(arguments.output)
    for relative, content in outputs(database).items():
        write_if_changed(output / relative, content)
    if arguments.stamp:
        Path(arguments.stamp).touch()
    return 0


if __name__ == "__main__":
    sys.exit(main())
