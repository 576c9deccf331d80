"""The schema snapshots: one class per version, one layout class per distinct column set."""

from . import cpp
from .cpp import string
from .model import camel_case, number_layouts


def _getters_by_shape(database, layouts):
    getters = {number: set() for number in range(len(layouts.shape_columns))}
    for getter in database.step_getters:
        for table in getter.tables:
            getters[layouts.shape_of[(table, getter.version)]].add(getter.column)
    for number, columns in enumerate(layouts.shape_columns):
        names = {c.name for c in columns}
        getters[number].update(name for name in database.every_layout_getters if name in names)
    return getters


def header(database):
    layouts = number_layouts(database)
    getters = _getters_by_shape(database, layouts)
    shapes = []
    for number, columns in enumerate(layouts.shape_columns):
        order = [c.name for c in columns]
        lines = [f"    const ColumnDefinition& {camel_case(name)}() const "
                 f"{{ return column({string(name)}); }}"
                 for name in sorted(getters[number], key=order.index)]
        shapes.append(f"""class Shape{number} final : public TableSnapshot {{
public:
    using TableSnapshot::TableSnapshot;
    const char* layout() const override {{ return "Shape{number}"; }}
{chr(10).join(lines)}
}};
""")
    schemas = []
    for version in database.snapshot_versions:
        accessors = "\n".join(
            f"    const Shape{layouts.shape_of[(t.sql, version)]}& {t.member}() const {{\n"
            f"        return static_cast<const Shape{layouts.shape_of[(t.sql, version)]}&>"
            f"(tableAt({position}));\n    }}"
            for position, t in enumerate(database.tables_at(version)))
        schemas.append(f"""// The schema at version {version}.
class Schema{version} final : public VersionedSchema {{
public:
    explicit Schema{version}(IQueryExecutor& database);

{accessors}
}};
""")
    return f"""{cpp.GENERATED_NOTE}
#pragma once

#include <QString>
#include <memory>

#include "core/data/datasource/db/offline/versioned_schema.h"

namespace tarnwell {{

{chr(10).join(shapes)}
{chr(10).join(schemas)}
// The snapshots of every version, from which the migration steps take their tables.
class SchemaVersions {{
public:
    static constexpr int kFirst = {database.first_snapshot};
    static constexpr int kLast = {database.schema_version};
    // How many distinct column definitions the snapshots share.
    static constexpr int kColumnDefinitions = {len(layouts.columns)};

    // The snapshot of that version, bound to the database; null outside kFirst to kLast.
    static std::unique_ptr<VersionedSchema> create(int version, IQueryExecutor& database);
}};

}}  // namespace tarnwell
"""


def source(database, header_include):
    layouts = number_layouts(database)
    columns = "\n".join(f"const ColumnDefinition kColumn{number}{{"
                        + cpp.column_definition(c, c.required_on_insert, False)[len("ColumnDefinition{"):]
                        + ";"
                        for number, c in enumerate(layouts.columns))
    lists, list_names = [], {}
    version_tables = []
    for version in database.snapshot_versions:
        entries = []
        for table in database.tables_at(version):
            numbers = tuple(layouts.column_numbers[c.definition_key]
                            for c in table.snapshot_columns(version))
            if numbers not in list_names:
                list_names[numbers] = f"kColumnList{len(list_names)}"
                pointers = ", ".join(f"&kColumn{n}" for n in numbers)
                lists.append(f"const ColumnDefinition* const {list_names[numbers]}[] = {{{pointers}}};")
            constraints = table.table_constraints()
            if len(constraints) > 1:
                raise ValueError(f"{table.sql}: a snapshot holds one table constraint at most")
            constraint = cpp.c_string(constraints[0] if constraints else "")
            shape = layouts.shape_of[(table.sql, version)]
            entries.append(f'    {{"{table.sql}", {list_names[numbers]}, {constraint}, '
                           f"&make<Shape{shape}>}},")
        version_tables.append(f"const SnapshotTableLayout kSchema{version}Tables[] = {{\n"
                     + "\n".join(entries) + "\n};")
    indexes = "\n".join(f"    {{{cpp.c_string(i.name)}, {cpp.c_string(i.sql)}}},"
                        for i in database.indexes)
    constructors = "\n".join(
        f"Schema{v}::Schema{v}(IQueryExecutor& database)\n"
        f"    : VersionedSchema(database, kSchema{v}Tables, kIndexes) {{\n}}\n"
        for v in database.snapshot_versions)
    cases = "\n".join(f"        case {v}:\n            return std::make_unique<Schema{v}>(database);"
                      for v in database.snapshot_versions)
    return f"""{cpp.GENERATED_NOTE}
#include "{header_include}"

namespace tarnwell {{

namespace {{

template <typename Shape>
std::unique_ptr<TableSnapshot> make(IQueryExecutor& database, TableDefinition definition) {{
    return std::make_unique<Shape>(database, std::move(definition));
}}

{columns}

{chr(10).join(lists)}

const SnapshotIndexLayout kIndexes[] = {{
{indexes}
}};

{chr(10).join(version_tables)}

}}  // namespace

{constructors}
std::unique_ptr<VersionedSchema> SchemaVersions::create(int version, IQueryExecutor& database) {{
    switch (version) {{
{cases}
        default:
            return nullptr;
    }}
}}

}}  // namespace tarnwell
"""
