"""The reading of table descriptions: versions, staging twins, orders and the checks."""

import importlib.util
import json
import os
import sys
import tempfile
import time
import unittest
from pathlib import Path

TABLEGEN = Path(__file__).resolve().parents[3] / "tools" / "tablegen"
sys.path.insert(0, str(TABLEGEN))

from tablegen import model  # noqa: E402

# The command-line script, whose name the package shares.
_spec = importlib.util.spec_from_file_location("tablegen_script", TABLEGEN / "tablegen.py")
generator = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(generator)


def key(name):
    return {"name": name, "type": "integer"}


class Descriptions:
    """A folder with a database file and one subsystem file."""

    def __init__(self, tables, order, indexes=()):
        self.folder = tempfile.TemporaryDirectory()
        path = Path(self.folder.name)
        (path / "database.json").write_text(json.dumps({
            "schemaVersion": 4, "firstSnapshot": 2, "entityOrder": order,
            "indexes": list(indexes),
            "snapshotGetters": {"everyLayout": ["id"], "readBySteps": []}}))
        (path / "things.json").write_text(json.dumps({"tables": tables}))

    def load(self):
        return model.load(self.folder.name)


THING = {
    "sql": "thing_schema", "base": "CompositeKeyTable", "row": "DB_Thing",
    "primaryKey": ["erp_instance_id", "id"],
    "stagingTwin": {"row": "DB_StagingThing"},
    "columns": [key("erp_instance_id"), key("id"),
                {"name": "label", "type": "text", "nullable": True},
                {"name": "size", "type": "integer", "versions": "3-4"},
                {"name": "owner_id", "type": "integer", "constraint": "REFERENCES owner_schema (id)"}],
    "columnOrders": [{"versions": "2", "columns": ["erp_instance_id", "id", "owner_id", "label"]}],
}


class ModelTest(unittest.TestCase):
    def test_columns_follow_their_versions_orders_and_the_twin_rule(self):
        database = Descriptions([THING], ["thing_schema", "staging_thing_schema"]).load()
        thing = database.tables["thing_schema"]
        twin = database.tables["staging_thing_schema"]
        names = lambda columns: [c.name for c in columns]  # noqa: E731
        self.assertEqual(names(thing.columns_at(2)), ["erp_instance_id", "id", "owner_id", "label"])
        self.assertEqual(names(thing.columns_at(3)),
                         ["erp_instance_id", "id", "label", "size", "owner_id"])
        self.assertEqual(names(twin.columns_at(2)), ["owner_id", "label", "erp_instance_id", "id"])
        self.assertEqual(twin.definition, "StagingThingSchema")
        self.assertEqual(twin.table_class, "$StagingThingSchemaTable")
        self.assertEqual(twin.table_constraints(), ["PRIMARY KEY(erp_instance_id, id)"])
        self.assertTrue(twin.is_composite_key_table(database.tables))
        self.assertTrue(thing.has_rowid_value(4))

    def test_live_changes_apply_to_the_live_table_only(self):
        twin = {"sql": "thing_staging_schema", "twinOf": "thing_schema", "row": "DB_Thing_Staging",
                "base": "ThingSchema", "liveChanges": {"owner_id": {"constraint": None}}}
        live = {k: v for k, v in THING.items() if k != "stagingTwin"}
        database = Descriptions([live, twin], ["thing_schema", "thing_staging_schema"]).load()
        staging = database.tables["thing_staging_schema"]
        owner = lambda columns: next(c for c in columns if c.name == "owner_id")  # noqa: E731
        self.assertIsNone(owner(staging.live_columns(4)).constraint_text)
        self.assertEqual(owner(staging.snapshot_columns(4)).constraint_text,
                         "REFERENCES owner_schema (id)")

    def test_entity_order_places_a_table_by_version(self):
        other = {"sql": "other_schema", "row": "DB_Other", "columns": [
            {"name": "id", "type": "integer", "autoIncrement": True}]}
        order = [{"table": "other_schema", "versions": "2-3"}, "thing_schema",
                 "staging_thing_schema", {"table": "other_schema", "versions": "4"}]
        database = Descriptions([THING, other], order).load()
        self.assertEqual([t.sql for t in database.tables_at(3)],
                         ["other_schema", "thing_schema", "staging_thing_schema"])
        self.assertEqual([t.sql for t in database.tables_at(4)],
                         ["thing_schema", "staging_thing_schema", "other_schema"])
        self.assertFalse(database.tables["other_schema"].has_rowid_value(4))
        self.assertEqual(database.tables["other_schema"].key_columns(4), ["id"])

    def test_layouts_are_numbered_by_first_occurrence_of_a_column_set(self):
        database = Descriptions([THING], ["thing_schema", "staging_thing_schema"]).load()
        layouts = model.number_layouts(database)
        self.assertEqual(layouts.shape_of[("thing_schema", 2)], 0)
        self.assertEqual(layouts.shape_of[("staging_thing_schema", 2)], 0)
        self.assertEqual(layouts.shape_of[("thing_schema", 3)], 1)
        self.assertEqual(len(layouts.columns), 5, "twins share the definitions of their table")

    def test_inconsistent_descriptions_are_refused(self):
        unordered = dict(THING, columnOrders=[{"versions": "2", "columns": ["id", "label"]}])
        unknown = dict(THING, columns=THING["columns"] + [{"name": "x", "type": "date"}])
        cases = {
            "an order that leaves out columns": ([unordered], ["thing_schema", "staging_thing_schema"]),
            "an unknown type": ([unknown], ["thing_schema", "staging_thing_schema"]),
            "a table outside the entity order": ([THING], ["thing_schema"]),
        }
        for name, (tables, order) in cases.items():
            with self.subTest(name):
                with self.assertRaises(model.DescriptionError):
                    Descriptions(tables, order).load()
        with self.assertRaises(model.DescriptionError):
            model.parse_versions("5-3", "here")


class OutputTest(unittest.TestCase):
    def test_unchanged_files_are_not_rewritten(self):
        with tempfile.TemporaryDirectory() as folder:
            target = Path(folder) / "a.h"
            self.assertTrue(generator.write_if_changed(target, "one"))
            old = time.time() - 100
            os.utime(target, (old, old))
            self.assertFalse(generator.write_if_changed(target, "one"))
            self.assertEqual(target.stat().st_mtime, old)
            self.assertTrue(generator.write_if_changed(target, "two"))


if __name__ == "__main__":
    unittest.main()
