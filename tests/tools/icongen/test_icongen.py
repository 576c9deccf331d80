"""The generator's inputs and faults: names, order rules, and metadata it must refuse."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
GENERATOR = ROOT / "tools/icongen/icongen.py"
NAMES = ROOT / "app/features/location_feature/location/presentation/icon_names"
sys.path.insert(0, str(GENERATOR.parent))

import icongen  # noqa: E402


def record(unicode, *styles):
    return {"unicode": unicode,
            "familyStylesByLicense": {"free": [{"family": "classic", "style": style}
                                               for style in styles]}}


class CatalogueNameTest(unittest.TestCase):
    def test_keys_become_lower_camel_case_names(self):
        cases = {
            "arrow-down-a-z": "arrowDownAZ", "location-dot": "locationDot", "alien-8bit": "alien8bit",
            "grid-2-plus": "grid2Plus", "dice-d10": "diceD10", "z": "z", "0": "zero",
            "00": "zeroZero", "360-degrees": "threeHundredSixtyDegrees",
            "42-group": "fortyTwoGroup", "500px": "fiveHundredPx",
        }
        for key, name in cases.items():
            self.assertEqual(icongen.catalogue_name(key), name, key)
        self.assertEqual(len(icongen.SPELT_OUT_KEYS), 14)

    def test_an_unknown_digit_key_is_refused(self):
        with self.assertRaises(icongen.InputError):
            icongen.catalogue_name("3d-glasses")


class GeneratorRunTest(unittest.TestCase):
    """Runs the generator on the committed names and a small metadata file."""

    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.output = self.folder / "table.cpp"

    def run_generator(self, metadata_text, non_brand=NAMES / "non_brand_icon_names.txt",
                      brand=NAMES / "brand_icon_names.txt"):
        metadata = self.folder / "icon-families.json"
        metadata.write_text(metadata_text)
        return subprocess.run(
            [sys.executable, "-B", str(GENERATOR), "--non-brand", str(non_brand), "--brand",
             str(brand), "--metadata", str(metadata), "--output", str(self.output)],
            capture_output=True, text=True)

    def test_a_listed_icon_takes_its_code_point_and_an_unlisted_one_is_reported(self):
        metadata = {"location-dot": record("f3c5", "solid"), "bluetooth": record("f293", "brands"),
                    "no-such-icon": record("e000", "solid")}
        result = self.run_generator(json.dumps(metadata))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("'noSuchIcon' is in neither name list", result.stderr)
        source = self.output.read_text()
        self.assertIn("const int kLocationIconCount = 27079;", source)
        self.assertIn(" Solid, true, 0xF3C5}", source)
        self.assertIn(" Regular, false, 0xF3C5}", source)
        # The namesake's non-brand entries take the brand record's code point, undrawn.
        self.assertIn(" Solid, false, 0xF293}", source)
        self.assertIn(" Brands, true, 0xF293}", source)

    def test_bad_metadata_fails_naming_the_file_and_the_key_and_writes_nothing(self):
        cases = {
            "not json": ("{", "icon-families.json"),
            "no unicode": (json.dumps({"house": {"label": "House"}}), "key 'house'"),
            "unicode not hexadecimal": (json.dumps({"house": record("f01g")}), "key 'house'"),
            "unicode not text": (json.dumps({"tree": record(61883)}), "key 'tree'"),
            "not an object": ("[]", "icon-families.json"),
        }
        for what, (text, named) in cases.items():
            with self.subTest(what):
                result = self.run_generator(text)
                self.assertEqual(result.returncode, 1)
                self.assertIn(named, result.stderr)
                self.assertIn("icon-families.json", result.stderr)
                self.assertFalse(self.output.exists())

    def test_missing_metadata_fails(self):
        result = subprocess.run(
            [sys.executable, "-B", str(GENERATOR), "--non-brand",
             str(NAMES / "non_brand_icon_names.txt"), "--brand", str(NAMES / "brand_icon_names.txt"),
             "--metadata", str(self.folder / "absent.json"), "--output", str(self.output)],
            capture_output=True, text=True)
        self.assertEqual(result.returncode, 1)
        self.assertIn("absent.json", result.stderr)
        self.assertFalse(self.output.exists())

    def test_lists_that_break_the_order_rules_fail(self):
        non_brand = (NAMES / "non_brand_icon_names.txt").read_text().split()
        brand = (NAMES / "brand_icon_names.txt").read_text().split()
        swapped = list(non_brand)
        swapped[20], swapped[21] = swapped[21], swapped[20]
        numbers_late = non_brand[1:12] + non_brand[:1] + non_brand[12:]
        cased = list(brand)
        cased[cased.index("github")] = "houSe"
        cases = {
            "names out of order": (swapped, brand, "has"),
            "number names out of place": (numbers_late, brand, "must begin"),
            "a brand equal to another name when lower-cased": (non_brand, cased, "lower-cased"),
            "a list one name short": (non_brand[:-1], brand, "not 3323"),
        }
        for what, (non_brand_names, brand_names, message) in cases.items():
            with self.subTest(what):
                non_brand_file = self.folder / "non_brand.txt"
                brand_file = self.folder / "brand.txt"
                non_brand_file.write_text("\n".join(non_brand_names) + "\n")
                brand_file.write_text("\n".join(brand_names) + "\n")
                result = self.run_generator("{}", non_brand_file, brand_file)
                self.assertEqual(result.returncode, 1, what)
                self.assertIn(message, result.stderr)
                self.assertFalse(self.output.exists())


if __name__ == "__main__":
    unittest.main()
