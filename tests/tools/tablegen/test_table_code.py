"""The code of the live tables: the copy from a staging twin by column name."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "tablegen"))

from tablegen import model, table_code  # noqa: E402
from test_model import THING, Descriptions, key  # noqa: E402

ORDER = ["thing_schema", "staging_thing_schema"]


class TwinCopyTest(unittest.TestCase):
    def test_the_live_companion_takes_each_twin_column_by_name(self):
        database = Descriptions([THING], ORDER).load()
        live = table_code.LiveTable(database.tables["thing_schema"], database)
        declarations = table_code.declarations(live)
        definitions = table_code.definitions(live)
        self.assertIn("static ThingSchemaCompanion fromStaging(const DB_StagingThing& row);",
                      declarations)
        # The twin lists the key last; the copy still pairs each field with its namesake.
        for field in ("erpInstanceId", "id", "label", "size", "ownerId"):
            self.assertIn(f"    values.{field} = row.{field};", definitions)
        staging = table_code.LiveTable(database.tables["staging_thing_schema"], database)
        self.assertNotIn("fromStaging", table_code.declarations(staging))

    def test_a_twin_with_a_column_its_live_table_lacks_is_refused(self):
        extra = {"sql": "staging_thing_schema", "twinOf": "thing_schema",
                 "base": "CompositeKeyTable", "row": "DB_StagingThing",
                 "primaryKey": ["erp_instance_id", "id"],
                 "columns": [key("erp_instance_id"), key("id"), key("colour_id")]}
        live = dict(THING)
        del live["stagingTwin"]
        database = Descriptions([live, extra], ORDER).load()
        with self.assertRaises(model.DescriptionError):
            table_code.LiveTable(database.tables["thing_schema"], database)


if __name__ == "__main__":
    unittest.main()
