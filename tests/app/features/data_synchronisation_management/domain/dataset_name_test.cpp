/*
 * Pins the dataset names to one table of expected values: their order, names, display names and
 * database ids. The first tests read the table by position and check the lookup from display name
 * back to value. The last compares the same table with the dataset_schema rows of a new database,
 * so a dataset added, renamed or renumbered on one side alone makes a test fail. The control
 * refresh is the one value without a database row.
 */
#include "features/data_synchronisation_management/domain/dataset_name.h"

#include <QMap>

#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/domain/text_form.h"

namespace tarnwell::testing {

namespace {

// Every value in declaration order with its dataset_schema id (none for the control refresh).
struct NamedDataset {
    QString name;
    QString displayName;
    // Empty means that no dataset_schema row is expected; the seed test leaves such an entry out
    // of its expected map.
    std::optional<std::int64_t> datasetId;
};

// The position in this table is the expected index, so a new value goes where it is declared, not
// where its id would sort. Location (8), for example, stands before Location Type (7). The display
// names must match the database text exactly, including the underscore in Contact_Property.
const NamedDataset kNamedDatasets[] = {
    {"healthAndSafety", "Health And Safety", 1},
    {"property", "Property", 2},
    {"job", "Job", 3},
    {"contact", "Contact", 4},
    {"recordClassification", "Record Classification", 6},
    {"location", "Location", 8},
    {"locationType", "Location Type", 7},
    {"locationTypeAttribute", "Location Type Attribute", 11},
    {"locationExternalRenderer", "Location External Renderer", 12},
    {"locationAttribute", "Location Attribute", 10},
    {"contactProperty", "Contact_Property", 5},
    {"file", "File", 9},
    {"habitat", "Habitat", 150},
    {"regionalSpecies", "Regional Species", 151},
    {"regionalSpeciesPestManagementStatus", "Regional Species Pest Management Status", 152},
    {"regionalSpeciesThreatCategory", "Regional Species Threat Category", 153},
    {"regionalSpeciesThreatStatus", "Regional Species Threat Status", 154},
    {"species", "Species", 155},
    {"speciesClass", "Species Class", 156},
    {"speciesCommonGroupName", "Species Common Group Name", 157},
    {"speciesConservationStatus", "Species Conservation Status", 158},
    {"speciesFamily", "Species Family", 159},
    {"speciesGenus", "Species Genus", 160},
    {"speciesHabitat", "Species Habitat", 161},
    {"speciesIucnCategory", "Species IUCN Category", 162},
    {"speciesKingdom", "Species Kingdom", 163},
    {"speciesName", "Species Name", 164},
    {"speciesNationalCategory", "Species National Category", 165},
    {"speciesNationalThreatCategory", "Species National Threat Category", 166},
    {"speciesOrder", "Species Order", 167},
    {"speciesPhylum", "Species Phylum", 168},
    {"speciesRegionalContext", "Species Regional Context", 169},
    {"speciesWetlandStatus", "Species Wetland Status", 170},
    {"regionalPestManagementStatus", "Regional Pest Management Status", 171},
    {"adhocForm", "Adhoc Form", 200},
    {"register", "Register", 13},
    {"registerContact", "Register Contact", 14},
    {"registerGroup", "Register Group", 15},
    {"registerLocation", "Register Location", 16},
    {"registerSubType", "Register Sub Type", 17},
    {"registerType", "Register Type", 18},
    {"enterpriseJob", "Enterprise Job", 19},
    {"enterpriseJobContact", "Enterprise Job Contact", 20},
    {"enterpriseJobGroup", "Enterprise Job Group", 21},
    {"enterpriseJobLocation", "Enterprise Job Location", 22},
    {"enterpriseJobSubType", "Enterprise Job Sub Type", 23},
    {"enterpriseJobType", "Enterprise Job Type", 24},
    {"controlRefresh", "Control Refresh", std::nullopt},
    {"planComponent", "Plan Component", 25},
    {"planComponentType", "Plan Component Type", 26},
    {"jobResourceBooking", "Job Resource Booking", 27},
};

}  // namespace

TEST(DatasetNameTest, ValuesComeInDeclarationOrderWithTheirNames) {
    // Stops the test when the sizes differ, since the loop uses one index for both lists.
    ASSERT_EQ(DatasetName::values().size(), std::size(kNamedDatasets));
    for (std::size_t i = 0; i < std::size(kNamedDatasets); ++i) {
        const DatasetName value = DatasetName::values()[i];
        SCOPED_TRACE(kNamedDatasets[i].name.toStdString());
        EXPECT_EQ(value.index(), static_cast<int>(i));
        EXPECT_EQ(value.name(), kNamedDatasets[i].name);
        EXPECT_EQ(value.displayName(), kNamedDatasets[i].displayName);
    }
    // The enumerator ends in an underscore because register is a C++ keyword; the name it reports
    // does not.
    EXPECT_EQ(DatasetName(DatasetName::register_).name(), QStringLiteral("register"));
    // The table has 51 entries, so the last index is 50.
    EXPECT_EQ(DatasetName(DatasetName::jobResourceBooking).index(), 50);
}

TEST(DatasetNameTest, TextFormIsTheDisplayName) {
    const DatasetName value = DatasetName::speciesIucnCategory;
    // Text built from a value, such as an error message, starts with the display name "Species
    // IUCN Category", not with the identifier speciesIucnCategory.
    EXPECT_TRUE((textForm(value) + QStringLiteral(": database state error."))
                    .startsWith(QStringLiteral("Species IUCN Category")));
    EXPECT_EQ(textForm(DatasetName(DatasetName::property)), QStringLiteral("Property"));
}

TEST(DatasetNameTest, DisplayNameFindsTheFirstValueWithExactlyThatText) {
    struct Case {
        QString text;
        std::optional<DatasetName> found;
    };
    // The match is exact: a different case, a space in place of the underscore or a trailing blank
    // finds nothing, and neither does empty text.
    const Case cases[] = {
        {"Contact_Property", DatasetName::contactProperty},
        {"contact property", std::nullopt},
        {"Contact Property", std::nullopt},
        {"Control Refresh", DatasetName::controlRefresh},
        {"Job", DatasetName::job},
        {"job", std::nullopt},
        {"Register ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const std::optional<DatasetName> found = DatasetName::getDatasetNameFromDisplayName(c.text);
        // Once both sides agree on whether there is a value, a found one guarantees that the
        // expected one can be dereferenced below.
        ASSERT_EQ(found.has_value(), c.found.has_value());
        if (found) {
            EXPECT_EQ(*found, *c.found);
        }
    }
}

class DatasetNameSeedTest : public TableTest {};

TEST_F(DatasetNameSeedTest, DisplayNamesAreTheRowsOfANewDatabase) {
    // Keyed by display name, so the order in which the rows are read does not matter. Comparing
    // the two maps checks names and ids together.
    QMap<QString, std::int64_t> seeded;
    for (const SqlRow& row :
         select(QStringLiteral("SELECT id, display_name FROM dataset_schema"))) {
        seeded.insert(*row.text(QStringLiteral("display_name")),
                      *row.integer(QStringLiteral("id")));
    }
    QMap<QString, std::int64_t> expected;
    for (const NamedDataset& dataset : kNamedDatasets) {
        if (dataset.datasetId) {
            expected.insert(dataset.displayName, *dataset.datasetId);
        }
    }
    // 51 values less the control refresh leave 50. The fixed number also catches a dataset missing
    // from both the table and the database, which the comparison of the maps would let pass.
    EXPECT_EQ(seeded.size(), 50);
    EXPECT_EQ(seeded, expected);
    EXPECT_FALSE(seeded.contains(DatasetName(DatasetName::controlRefresh).displayName()));
}

}  // namespace tarnwell::testing
