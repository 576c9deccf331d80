"""The table code of the live tables: row class, companion and table class per table."""

from . import cpp, model
from .cpp import identifier, string


class LiveTable:
    """One live table as the code sees it: its columns at the schema version, with names."""

    def __init__(self, table, database):
        self.table = table
        self.version = database.schema_version
        self.columns = table.live_columns(self.version)
        self.rowid = table.has_rowid_value(self.version)
        self.composite = table.is_composite_key_table(database.tables)
        self.twins = [LiveTable(t, database) for t in database.live_tables()
                      if t.twin_of == table.sql]
        for twin in self.twins:
            _check_twin(self, twin)

    @property
    def row(self):
        return self.table.row

    @property
    def companion(self):
        return self.table.companion

    @property
    def table_class(self):
        return self.table.table_class

    def required(self, column):
        return self.table.required_on_insert(column, self.version)

    def members(self):
        """(column, C++ member name) in column order."""
        return [(c, identifier(c.field)) for c in self.columns]


def _check_twin(live, twin):
    """A twin's rows are copied into its live table by column name, in the code of one file."""
    if twin.table.source != live.table.source:
        raise model.DescriptionError(f"{twin.table.sql}: a twin is described in the file of "
                                     f"its live table {live.table.sql}")
    names = {c.name for c in live.columns}
    missing = [c.name for c in twin.columns if c.name not in names]
    if missing:
        raise model.DescriptionError(f"{twin.table.sql}: the live table {live.table.sql} has no "
                                     f"columns {missing}")


def declarations(live):
    return "\n".join([_row_declaration(live), _companion_declaration(live),
                      _table_declaration(live)])


def definitions(live):
    return "\n".join([_row_definitions(live), _companion_definitions(live),
                      _table_definitions(live)])


def _row_declaration(live):
    fields = "\n".join(f"    {cpp.field_type(c)} {name}"
                       f"{'' if c.nullable else cpp.DEFAULT_VALUES[c.type]};"
                       for c, name in live.members())
    return f"""// A row of {live.table.sql}.
struct {live.row} {{
    // The value set of an insert or update of this table.
    using Companion = {live.companion};

{fields}

    // Throws DataMappingException for a NOT NULL column without a value (under the prefix and
    // a point, when a table prefix is given) or a value of the wrong kind.
    static {live.row} read(const SqlRow& row, const QString& tablePrefix = {{}});
    // Every field as a column value; null fields are left out.
    InsertValues toInsertValues() const;
    Json toJson() const;
    QString toString() const;
    bool operator==(const {live.row}&) const = default;
}};

std::size_t qHash(const {live.row}& row, std::size_t seed = 0);
"""


def _companion_declaration(live):
    fields = [f"    Value<{cpp.field_type(c)}> {name};" for c, name in live.members()]
    if live.rowid:
        fields.append("    Value<std::int64_t> rowid;")
    factory = ""
    if live.table.insert_factory:
        factory = f"""
    // A new row: the required values given, the others absent unless given, the key left to
    // the engine.
    static {live.companion} insert({_factory_parameters(live, with_defaults=True)});"""
    for twin in live.twins:
        factory += f"""
    // The live values of a row of {twin.table.sql}: every column of the twin copied by name
    // (the twin orders its columns otherwise), a null as a present null; the others absent.
    static {live.companion} fromStaging(const {twin.row}& row);"""
    return f"""// The values of one insert or update of {live.table.sql}, each absent unless set.
struct {live.companion} {{
{chr(10).join(fields)}
{factory}
    // The present values as column values, a present null as NULL.
    InsertValues toInsertValues() const;
    QString toString() const;
    bool operator==(const {live.companion}&) const = default;
}};

std::size_t qHash(const {live.companion}& values, std::size_t seed = 0);
"""


def _factory_columns(live):
    return [(c, name) for c, name in live.members() if not c.auto_increment]


def _factory_parameters(live, with_defaults):
    required, optional = [], []
    for column, name in _factory_columns(live):
        if live.required(column):
            required.append(f"{cpp.field_type(column)} {name}")
        else:
            default = " = {}" if with_defaults else ""
            optional.append(f"Value<{cpp.field_type(column)}> {name}{default}")
    return ", ".join(required + optional)


def _table_declaration(live):
    bases = f"public GeneratedTable<{live.row}, {live.companion}>"
    if live.composite:
        bases += ", public CompositeKeyTable"
    getters = []
    for index, (column, name) in enumerate(live.members()):
        override = " override" if live.composite and column.name in ("erp_instance_id", "id") else ""
        getters.append(f"    TableColumn {name}() const{override} {{ return column({index}); }}")
    return f"""// Its members are compiled once, with the table code, not in every source using the table.
extern template class GeneratedTable<{live.row}, {live.companion}>;

// The table {live.table.sql}.
class {live.table_class} final : {bases} {{
public:
    explicit {live.table_class}(IQueryExecutor& database, QString alias = {{}});

    // The table's declaration: columns, keys, create statement.
    static const TableDefinition& declaration();
    // The same table under another name, as an upsert's "excluded".
    {live.table_class} createAlias(QString alias) const;

{chr(10).join(getters)}
}};
"""


def _row_definitions(live):
    reads = []
    for column, name in live.members():
        key = f'key(QStringLiteral("{column.name}"))'
        reader = f"&TypeMapping::{cpp.READERS[column.type]}"
        if column.nullable:
            reads.append(f"        .{name} = TypeMapping::{cpp.READERS[column.type]}(row, {key}),")
        else:
            reads.append(f"        .{name} = TypeMapping::required(row, {key}, {reader}),")
    values = []
    for index, (column, name) in enumerate(live.members()):
        if column.nullable:
            values.append(f"    if ({name}) {{\n"
                          f"        values.push_back({{{index}, TypeMapping::toSql(*{name})}});\n"
                          f"    }}")
        else:
            values.append(f"    values.push_back({{{index}, TypeMapping::toSql({name})}});")
    json_fields = "\n".join(f'    json["{c.field}"] = TypeMapping::toJson({name});'
                            for c, name in live.members())
    text_fields = "\n".join(f'        QStringLiteral("{c.field}: ") + TextForm::of({name}),'
                            for c, name in live.members())
    hashes = "\n".join(f"    seed = FieldHash::combine(seed, row.{name});"
                       for _, name in live.members())
    return f"""{live.row} {live.row}::read(const SqlRow& row, const QString& tablePrefix) {{
    const QString prefix = tablePrefix.isEmpty() ? QString() : tablePrefix + QLatin1Char('.');
    // Without a prefix the literal itself is the key, so reading a row allocates no names.
    const auto key = [&prefix](const QString& name) {{
        return prefix.isEmpty() ? name : prefix + name;
    }};
    return {live.row}{{
{chr(10).join(reads)}
    }};
}}

InsertValues {live.row}::toInsertValues() const {{
    InsertValues values;
    values.reserve({len(live.columns)});
{chr(10).join(values)}
    return values;
}}

Json {live.row}::toJson() const {{
    Json json = Json::object();
{json_fields}
    return json;
}}

QString {live.row}::toString() const {{
    const QStringList fields{{
{text_fields}
    }};
    return QStringLiteral("{live.row}(") + fields.join(QStringLiteral(", ")) + QLatin1Char(')');
}}

std::size_t qHash(const {live.row}& row, std::size_t seed) {{
{hashes}
    return seed;
}}
"""


def _companion_definitions(live):
    members = list(live.members())
    entries = [(name, index) for index, (_, name) in enumerate(members)]
    if live.rowid:
        entries.append(("rowid", len(members)))
    values = "\n".join(f"    if ({name}.present()) {{\n"
                       f"        values.push_back({{{index}, TypeMapping::toSql({name}.value())}});\n"
                       f"    }}" for name, index in entries)
    labels = [(c.field, name) for c, name in members]
    if live.rowid:
        labels.append(("rowid", "rowid"))
    text_fields = "\n".join(f'        QStringLiteral("{label}: ") + TextForm::of({name}),'
                            for label, name in labels)
    hashes = "\n".join(f"    seed = FieldHash::combine(seed, values.{name});" for name, _ in entries)
    factory = ""
    if live.table.insert_factory:
        assignments = "\n".join(f"    values.{name} = std::move({name});"
                                for _, name in _factory_columns(live))
        factory = f"""
{live.companion} {live.companion}::insert({_factory_parameters(live, with_defaults=False)}) {{
    {live.companion} values;
{assignments}
    return values;
}}
"""
    for twin in live.twins:
        copies = "\n".join(f"    values.{name} = row.{name};" for _, name in twin.members())
        factory += f"""
{live.companion} {live.companion}::fromStaging(const {twin.row}& row) {{
    {live.companion} values;
{copies}
    return values;
}}
"""
    return f"""{factory}
InsertValues {live.companion}::toInsertValues() const {{
    InsertValues values;
    values.reserve({len(entries)});
{values}
    return values;
}}

QString {live.companion}::toString() const {{
    const QStringList fields{{
{text_fields}
    }};
    return QStringLiteral("{live.companion}(") + fields.join(QStringLiteral(", "))
           + QLatin1Char(')');
}}

std::size_t qHash(const {live.companion}& values, std::size_t seed) {{
{hashes}
    return seed;
}}
"""


def _table_definitions(live):
    columns = ",\n".join("        " + cpp.column_definition(c, live.required(c))
                         for c in live.columns)
    primary_key = ", ".join(string(k) for k in live.table.primary_key)
    unique = ", ".join("{" + ", ".join(string(c) for c in u) + "}" for u in live.table.unique)
    return f"""{live.table_class}::{live.table_class}(IQueryExecutor& database, QString alias)
    : GeneratedTable(database, declaration(), std::move(alias)) {{
}}

const TableDefinition& {live.table_class}::declaration() {{
    static const TableDefinition definition{{
        {string(live.table.sql)},
        {{
{columns},
        }},
        {{{primary_key}}},
        {{{unique}}}}};
    return definition;
}}

{live.table_class} {live.table_class}::createAlias(QString alias) const {{
    return {live.table_class}(attachedDatabase(), std::move(alias));
}}
"""


HEADER_INCLUDES = """#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/data/composite_key_table/composite_key_table.h"
#include "core/data/datasource/db/offline/generated_table.h"
#include "core/data/datasource/db/offline/value.h"
#include "core/utils/date_time.h"
#include "core/utils/json.h"
"""

SOURCE_INCLUDES = """#include <QStringList>

#include "core/data/datasource/db/offline/field_hash.h"
#include "core/data/datasource/db/offline/text_form.h"
#include "core/data/datasource/db/offline/type_mapping.h"
"""


def header(tables, database):
    body = "\n".join(declarations(LiveTable(t, database)) for t in tables)
    rows = "\n".join(f"struct {t.row};\nstruct {t.companion};" for t in tables)
    return f"""{cpp.GENERATED_NOTE}
#pragma once

{HEADER_INCLUDES}
namespace tarnwell {{

{rows}

{body}
}}  // namespace tarnwell
"""


def source(tables, database, header_include):
    body = "\n".join(definitions(LiveTable(t, database)) for t in tables)
    return f"""{cpp.GENERATED_NOTE}
#include "{header_include}"

{SOURCE_INCLUDES}
namespace tarnwell {{

{body}
}}  // namespace tarnwell
"""


def instances(tables, database, header_include):
    """The one compiled copy of each table's generic members, declared extern in the header."""
    lines = "\n".join(f"template class GeneratedTable<{t.row}, {t.companion}>;" for t in tables)
    return f"""{cpp.GENERATED_NOTE}
#include "{header_include}"

namespace tarnwell {{

{lines}

}}  // namespace tarnwell
"""
