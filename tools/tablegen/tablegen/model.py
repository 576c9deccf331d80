"""The table descriptions, read and checked, and resolved for any schema version."""

import json
import re
from dataclasses import dataclass, field, replace
from pathlib import Path

TYPES = ("integer", "real", "text", "boolean", "dateTime")
KEY_COLUMNS = ("erp_instance_id", "id")


class DescriptionError(Exception):
    pass


def parse_versions(text, where):
    """'2-4, 6, 8-9' as a set of versions."""
    versions = set()
    for part in str(text).split(","):
        part = part.strip()
        match = re.fullmatch(r"(\d+)(?:-(\d+))?", part)
        if not match:
            raise DescriptionError(f"{where}: cannot read the versions '{text}'")
        first = int(match.group(1))
        last = int(match.group(2) or first)
        if last < first:
            raise DescriptionError(f"{where}: versions '{text}' run backwards")
        versions.update(range(first, last + 1))
    return frozenset(versions)


def pascal_case(snake):
    return "".join(part[:1].upper() + part[1:] for part in snake.split("_"))


def camel_case(snake):
    pascal = pascal_case(snake)
    return pascal[:1].lower() + pascal[1:]


@dataclass(frozen=True)
class Column:
    """One column as it stands in one version of a table."""

    name: str
    type: str
    nullable: bool = False
    default: str | None = None
    constraint: str | None = None
    auto_increment: bool = False
    client_default: str | None = None

    @property
    def field(self):
        return camel_case(self.name)

    @property
    def constraint_text(self):
        """What follows the type and default in the column's definition."""
        if self.auto_increment:
            return "PRIMARY KEY AUTOINCREMENT"
        if self.type == "boolean":
            return f'CHECK ("{self.name}" IN (0, 1))'
        return self.constraint

    @property
    def definition_key(self):
        """Two columns with the same key are one shared definition."""
        return (self.name, self.type, self.nullable, self.default, self.constraint_text)

    @property
    def required_on_insert(self):
        return (not self.nullable and self.default is None and self.client_default is None
                and not self.auto_increment)


@dataclass
class ColumnDescription:
    column: Column
    versions: frozenset


@dataclass
class Accessor:
    name: str
    kind: str  # "getter": looked up at every read; "field": kept from the first read


@dataclass
class Table:
    sql: str
    row: str
    base: str
    versions: frozenset
    columns: list
    primary_key: list
    unique: list
    column_orders: list = field(default_factory=list)  # (versions, [names])
    order: object = None  # None, "keysLast" or a list of names
    live_changes: dict = field(default_factory=dict)
    twin_of: str | None = None
    accessor: Accessor | None = None
    insert_factory: bool = False
    source: str = ""

    @property
    def definition(self):
        return pascal_case(self.sql)

    @property
    def table_class(self):
        return "$" + self.definition + "Table"

    @property
    def companion(self):
        return self.definition + "Companion"

    @property
    def member(self):
        return camel_case(self.sql)

    def columns_at(self, version):
        """The columns of the snapshot of this version, in the order of its CREATE TABLE."""
        present = [d.column for d in self.columns if version in d.versions]
        names = [c.name for c in present]
        if len(set(names)) != len(names):
            raise DescriptionError(f"{self.sql}: a column stands twice in version {version}")
        ordered = present
        for versions, order in self.column_orders:
            if version in versions:
                ordered = _reorder(present, order, f"{self.sql} at version {version}")
        if self.order == "keysLast":
            ordered = ([c for c in ordered if c.name not in KEY_COLUMNS]
                       + [c for name in KEY_COLUMNS for c in ordered if c.name == name])
        elif isinstance(self.order, list):
            ordered = _reorder(ordered, self.order, f"{self.sql} at version {version}")
        return ordered

    def live_columns(self, version):
        """The columns of the table that a new database creates: the newest snapshot's, with the
        departures of the live definition and the client defaults."""
        columns = []
        for column in self.columns_at(version):
            change = self.live_changes.get(column.name, {})
            if "constraint" in change:
                column = replace(column, constraint=change["constraint"])
            columns.append(column)
        return columns

    def snapshot_columns(self, version):
        return [replace(c, client_default=None) for c in self.columns_at(version)]

    def table_constraints(self):
        """The snapshot's table constraint: the primary key or unique key written out."""
        constraints = []
        if self.primary_key:
            constraints.append("PRIMARY KEY(" + ", ".join(self.primary_key) + ")")
        for unique in self.unique:
            constraints.append("UNIQUE(" + ", ".join(unique) + ")")
        return constraints

    def key_columns(self, version):
        """The primary key: the given one, or the auto-increment column."""
        if self.primary_key:
            return list(self.primary_key)
        return [c.name for c in self.columns_at(version) if c.auto_increment]

    def required_on_insert(self, column, version):
        """Required unless nullable, defaulted, automatic, or the single integer key, which is
        the engine's row id."""
        if self.key_columns(version) == [column.name] and column.type == "integer":
            return False
        return column.required_on_insert

    def is_composite_key_table(self, tables):
        """Whether the definition derives, at any depth, from the composite-key base."""
        base, seen = self.base, set()
        while base not in ("CompositeKeyTable", "table") and base not in seen:
            seen.add(base)
            parent = next((t for t in tables.values() if t.definition == base), None)
            if parent is None:
                raise DescriptionError(f"{self.sql}: unknown base {base}")
            base = parent.base
        return base == "CompositeKeyTable"

    def has_rowid_value(self, version):
        """Companions carry rowid when the key is not the engine's row id."""
        key = self.key_columns(version)
        if len(key) != 1:
            return True
        column = next(c for c in self.columns_at(version) if c.name == key[0])
        return column.type != "integer"


def _reorder(columns, order, where):
    by_name = {c.name: c for c in columns}
    if sorted(order) != sorted(by_name):
        raise DescriptionError(f"{where}: the order {order} does not name exactly the columns "
                               f"{sorted(by_name)}")
    return [by_name[name] for name in order]


@dataclass
class Index:
    field: str
    name: str
    table: str
    sql: str


@dataclass
class SnapshotGetter:
    column: str
    version: int
    tables: list


@dataclass
class Database:
    schema_version: int
    first_snapshot: int
    tables: dict  # by SQL name
    entity_order: list  # (table name, versions where it stands at this place)
    indexes: list
    every_layout_getters: list
    step_getters: list
    description_files: list

    @property
    def snapshot_versions(self):
        return range(self.first_snapshot, self.schema_version + 1)

    def tables_at(self, version):
        """The tables of a version, in its entity order."""
        return [self.tables[name] for name, versions in self.entity_order
                if version in versions and version in self.tables[name].versions]

    def live_tables(self):
        return self.tables_at(self.schema_version)

    def tables_of_file(self, path):
        return [t for t in self.live_tables() if t.source == path]


def _read_column(data, table_versions, where):
    unknown = set(data) - {"name", "type", "nullable", "default", "constraint", "autoIncrement",
                           "clientDefault", "versions"}
    if unknown:
        raise DescriptionError(f"{where}: unknown keys {sorted(unknown)}")
    if data.get("type") not in TYPES:
        raise DescriptionError(f"{where}: the type must be one of {TYPES}")
    column = Column(
        name=data["name"],
        type=data["type"],
        nullable=bool(data.get("nullable", False)),
        default=data.get("default"),
        constraint=data.get("constraint"),
        auto_increment=bool(data.get("autoIncrement", False)),
        client_default=data.get("clientDefault"),
    )
    if column.client_default not in (None, "currentUtc"):
        raise DescriptionError(f"{where}: unknown client default {column.client_default}")
    versions = (parse_versions(data["versions"], where) if "versions" in data else table_versions)
    if not versions <= table_versions:
        raise DescriptionError(f"{where}: stands in versions its table does not have")
    return ColumnDescription(column, versions)


def _read_table(data, source, versions_default):
    where = f"{source}: {data.get('sql', '?')}"
    versions = parse_versions(data.get("versions", versions_default), where)
    accessor = data.get("accessor")
    table = Table(
        sql=data["sql"],
        row=data["row"],
        base=data.get("base", "table"),
        versions=versions,
        columns=[_read_column(c, versions, f"{where}.{c.get('name', '?')}")
                 for c in data.get("columns", [])],
        primary_key=list(data.get("primaryKey", [])),
        unique=[list(u) for u in data.get("unique", [])],
        column_orders=[(parse_versions(o["versions"], where), list(o["columns"]))
                       for o in data.get("columnOrders", [])],
        order=data.get("order"),
        live_changes=dict(data.get("liveChanges", {})),
        twin_of=data.get("twinOf"),
        accessor=Accessor(accessor["name"], accessor["kind"]) if accessor else None,
        insert_factory=bool(data.get("insertFactory", False)),
        source=source,
    )
    if table.accessor and table.accessor.kind not in ("getter", "field"):
        raise DescriptionError(f"{where}: an accessor is a getter or a field")
    twins = []
    if "stagingTwin" in data:
        twin = data["stagingTwin"]
        twins.append({"sql": "staging_" + table.sql, "twinOf": table.sql,
                      "base": table.definition, "order": "keysLast", **twin})
    return table, twins


def _inherit_from_live(twin, live):
    """A twin without columns of its own takes its live table's, keys and all."""
    if not twin.columns:
        twin.columns = list(live.columns)
        twin.column_orders = list(live.column_orders)
        twin.versions = live.versions
    if not twin.primary_key:
        twin.primary_key = list(live.primary_key)
    if not twin.unique:
        twin.unique = [list(u) for u in live.unique]


def load(description_dir):
    directory = Path(description_dir)
    database = json.loads((directory / "database.json").read_text())
    first, last = database["firstSnapshot"], database["schemaVersion"]
    default_versions = f"{first}-{last}"
    tables = {}
    files = sorted(p for p in directory.glob("*.json") if p.name != "database.json")
    for path in files:
        content = json.loads(path.read_text())
        pending = list(content["tables"])
        while pending:
            data = pending.pop(0)
            table, twins = _read_table(data, path.name, default_versions)
            if table.sql in tables:
                raise DescriptionError(f"{path.name}: {table.sql} is described twice")
            tables[table.sql] = table
            pending[0:0] = twins
    for table in tables.values():
        if table.twin_of:
            if table.twin_of not in tables:
                raise DescriptionError(f"{table.sql}: no live table {table.twin_of}")
            _inherit_from_live(table, tables[table.twin_of])
    entity_order = []
    for entry in database["entityOrder"]:
        if isinstance(entry, str):
            entity_order.append((entry, frozenset(range(first, last + 1))))
        else:
            entity_order.append((entry["table"], parse_versions(entry["versions"], entry["table"])))
    placed = {name for name, _ in entity_order}
    if placed != set(tables):
        raise DescriptionError(
            f"entity order and descriptions differ: only ordered {sorted(placed - set(tables))}, "
            f"only described {sorted(set(tables) - placed)}")
    result = Database(
        schema_version=last,
        first_snapshot=first,
        tables=tables,
        entity_order=entity_order,
        indexes=[Index(i["field"], i["name"], i["table"], i["sql"]) for i in database["indexes"]],
        every_layout_getters=list(database["snapshotGetters"]["everyLayout"]),
        step_getters=[SnapshotGetter(g["column"], g["version"], list(g["tables"]))
                      for g in database["snapshotGetters"]["readBySteps"]],
        description_files=[p.name for p in files],
    )
    _check(result)
    return result


def _check(database):
    for version in database.snapshot_versions:
        seen = [t.sql for t in database.tables_at(version)]
        if len(seen) != len(set(seen)):
            raise DescriptionError(f"a table stands twice in the entity order of version {version}")
        for table in database.tables_at(version):
            names = {c.name for c in table.columns_at(version)}
            for key in table.primary_key + [c for u in table.unique for c in u]:
                if key not in names:
                    raise DescriptionError(f"{table.sql}: key column {key} missing in {version}")
    for index in database.indexes:
        if index.table not in database.tables:
            raise DescriptionError(f"index {index.name} on the unknown table {index.table}")
    for getter in database.step_getters:
        for name in getter.tables:
            table = database.tables.get(name)
            if table is None or getter.version not in table.versions or getter.column not in {
                    c.name for c in table.columns_at(getter.version)}:
                raise DescriptionError(f"snapshot getter {getter.column}: {name} has no such "
                                       f"column in version {getter.version}")


@dataclass
class Layouts:
    """The numbering of shared column definitions and of layouts (distinct column sets), in the
    order in which they first occur walking the versions, their entities and their columns."""

    column_numbers: dict  # definition key -> number
    columns: list  # Column by number
    shape_numbers: dict  # frozenset of (name, type) -> number
    shape_of: dict  # (table, version) -> number
    shape_columns: list  # column names by shape number, as first seen


def number_layouts(database):
    column_numbers, columns = {}, []
    shape_numbers, shape_of, shape_columns = {}, {}, []
    for version in database.snapshot_versions:
        for table in database.tables_at(version):
            snapshot = table.snapshot_columns(version)
            for column in snapshot:
                if column.definition_key not in column_numbers:
                    column_numbers[column.definition_key] = len(columns)
                    columns.append(column)
            shape = frozenset((c.name, c.type) for c in snapshot)
            if shape not in shape_numbers:
                shape_numbers[shape] = len(shape_columns)
                shape_columns.append(snapshot)
            shape_of[(table.sql, version)] = shape_numbers[shape]
    return Layouts(column_numbers, columns, shape_numbers, shape_of, shape_columns)
