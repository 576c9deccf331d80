"""The generated part of the database class and the static table accessors."""

from . import cpp
from .cpp import identifier, string

BASE_CLASS = "_$OfflineDatabase"


def _table_headers(database, header_of):
    return sorted({header_of(t.source) for t in database.live_tables()})


def database_header(database):
    tables = database.live_tables()
    forward = "\n".join(f"class {t.table_class};" for t in tables)
    table_accessors = "\n".join(f"    const {t.table_class}& {t.member}() const;" for t in tables)
    index_accessors = "\n".join(f"    const SchemaIndex& {i.field}() const;"
                                for i in database.indexes)
    table_members = "\n".join(f"    mutable std::unique_ptr<{t.table_class}> {t.member}_;"
                              for t in tables)
    index_members = "\n".join(f"    SchemaIndex {i.field}_{{{string(i.name)}, {string(i.sql)}}};"
                              for i in database.indexes)
    return f"""{cpp.GENERATED_NOTE}
#pragma once

#include <memory>
#include <vector>

#include "core/data/datasource/db/offline/lazy_database.h"
#include "core/data/datasource/db/offline/schema_index.h"

namespace tarnwell {{

{forward}

// The database's tables and indexes, one object each in entity order, each made at its first
// read and kept. The tables' code stands in the headers of their subsystems.
class {BASE_CLASS} : public LazyDatabase {{
public:
    {BASE_CLASS}(std::unique_ptr<IDatabaseOpener> opener,
                      std::shared_ptr<IMigrationStrategy> migration);
    ~{BASE_CLASS}() override;

{table_accessors}

{index_accessors}

    // The {len(tables)} tables in entity order, then the {len(database.indexes)} indexes.
    std::vector<const SchemaEntity*> allSchemaEntities() const;

private:
    // Tables run their statements on this database, also through a const reference to it.
    IQueryExecutor& self() const {{ return const_cast<{BASE_CLASS}&>(*this); }}

{table_members}
{index_members}
}};

}}  // namespace tarnwell
"""


def database_source(database, header_include, header_of):
    tables = database.live_tables()
    includes = "\n".join(f'#include "{h}"' for h in _table_headers(database, header_of))
    table_accessors = "\n".join(f"""const {t.table_class}& {BASE_CLASS}::{t.member}() const {{
    if (!{t.member}_) {{
        {t.member}_ = std::make_unique<{t.table_class}>(self());
    }}
    return *{t.member}_;
}}
""" for t in tables)
    index_accessors = "\n".join(f"""const SchemaIndex& {BASE_CLASS}::{i.field}() const {{
    return {i.field}_;
}}
""" for i in database.indexes)
    entities = "\n".join(f"        &{t.member}()," for t in tables)
    indexes = "\n".join(f"        &{i.field}_," for i in database.indexes)
    return f"""{cpp.GENERATED_NOTE}
#include "{header_include}"

{includes}

namespace tarnwell {{

{BASE_CLASS}::{BASE_CLASS}(std::unique_ptr<IDatabaseOpener> opener,
                                     std::shared_ptr<IMigrationStrategy> migration)
    : LazyDatabase(std::move(opener), std::move(migration)) {{
}}

{BASE_CLASS}::~{BASE_CLASS}() = default;

{table_accessors}
{index_accessors}
std::vector<const SchemaEntity*> {BASE_CLASS}::allSchemaEntities() const {{
    return {{
{entities}
{indexes}
    }};
}}

}}  // namespace tarnwell
"""


def accessors_header(database):
    tables = [t for t in database.live_tables() if t.accessor]
    forward = "\n".join(f"class {t.table_class};" for t in tables)
    declarations = []
    for table in tables:
        kind = ("looked up at every read" if table.accessor.kind == "getter"
                else "kept from the first read")
        declarations.append(f"    // {table.sql}, {kind}.\n"
                            f"    static const {table.table_class}& "
                            f"{identifier(table.accessor.name)}();")
    return f"""{cpp.GENERATED_NOTE}
#pragma once

namespace tarnwell {{

{forward}

// The static accessors of the tables: each gives the one table object of the database that the
// service locator holds.
class DBTableAccessors {{
public:
{chr(10).join(declarations)}

    // The fields read the locator again at their next read: for when their database is closed.
    static void forgetKeptTables();
}};

}}  // namespace tarnwell
"""


def accessors_source(database, header_include, database_include, header_of):
    tables = [t for t in database.live_tables() if t.accessor]
    includes = "\n".join(f'#include "{h}"' for h in _table_headers(database, header_of))
    definitions = []
    kept = []
    for table in tables:
        name = identifier(table.accessor.name)
        if table.accessor.kind == "getter":
            body = f"    return sl().get<OfflineDatabase>()->{table.member}();"
        else:
            kept.append(f"    const {table.table_class}* {name} = nullptr;")
            body = (f"    // Unset after a failed lookup, so the next read tries again.\n"
                    f"    const {table.table_class}*& table = keptTablesOfTheFields.{name};\n"
                    f"    if (table == nullptr) {{\n"
                    f"        table = &sl().get<OfflineDatabase>()->{table.member}();\n"
                    f"    }}\n"
                    f"    return *table;")
        definitions.append(f"const {table.table_class}& DBTableAccessors::{name}() {{\n"
                           f"{body}\n}}\n")
    definitions.append("void DBTableAccessors::forgetKeptTables() {\n"
                       "    keptTablesOfTheFields = {};\n}\n")
    return f"""{cpp.GENERATED_NOTE}
#include "{header_include}"

#include "{database_include}"
#include "core/utils/service_locator.h"
{includes}

namespace tarnwell {{

namespace {{

// What the fields found at their first read.
struct KeptTablesOfTheFields {{
{chr(10).join(kept)}
}};

KeptTablesOfTheFields keptTablesOfTheFields;

}}  // namespace

{chr(10).join(definitions)}
}}  // namespace tarnwell
"""
