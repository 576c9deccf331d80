/*
 * Takes each location and species table with its staging twin through the fixture's pair(): rows
 * are written and read in both, then the twin's rows are copied to the live table.
 */
#include "core/data/datasource/db/tables/reference_tables_fixture.h"
#include "generated/offline/locations_tables.h"
#include "generated/offline/species_tables.h"

namespace tarnwell::testing {

// The location twins hold the live columns with the two key columns moved to the end, so a copy by
// position would shift the values into other columns.
TEST_F(ReferenceTablesTest, LocationRowsRoundTripAndCopyByName) {
    pair(db().locationSchema(), db().stagingLocationSchema());
    pair(db().locationTypeSchema(), db().stagingLocationTypeSchema());
    pair(db().locationTypeAttributeSchema(), db().stagingLocationTypeAttributeSchema());
    pair(db().locationAttributeSchema(), db().stagingLocationAttributeSchema());
    pair(db().locationExternalRendererSchema(), db().stagingLocationExternalRendererSchema());
}

TEST_F(ReferenceTablesTest, SpeciesRowsRoundTripAndCopyByName) {
    pair(db().speciesSchema(), db().stagingSpeciesSchema());
    // A lookup list such as this one has the same column order in both tables, so it checks the
    // rows rather than the matching of names.
    pair(db().speciesClassSchema(), db().stagingSpeciesClassSchema());
    pair(db().speciesCommonGroupNameSchema(), db().stagingSpeciesCommonGroupNameSchema());
    pair(db().speciesConservationStatusSchema(), db().stagingSpeciesConservationStatusSchema());
    pair(db().speciesFamilySchema(), db().stagingSpeciesFamilySchema());
    pair(db().speciesGenusSchema(), db().stagingSpeciesGenusSchema());
    pair(db().habitatSchema(), db().stagingHabitatSchema());
    pair(db().speciesIucnCategorySchema(), db().stagingSpeciesIucnCategorySchema());
    pair(db().speciesKingdomSchema(), db().stagingSpeciesKingdomSchema());
    pair(db().speciesNationalCategorySchema(), db().stagingSpeciesNationalCategorySchema());
    pair(db().speciesNationalThreatCategorySchema(),
         db().stagingSpeciesNationalThreatCategorySchema());
    pair(db().speciesOrderSchema(), db().stagingSpeciesOrderSchema());
    pair(db().speciesPhylumSchema(), db().stagingSpeciesPhylumSchema());
    pair(db().regionalSpeciesContextSchema(), db().stagingRegionalSpeciesContextSchema());
    pair(db().regionalPestManagementStatusSchema(),
         db().stagingRegionalPestManagementStatusSchema());
    pair(db().regionalSpeciesSchema(), db().stagingRegionalSpeciesSchema());
    pair(db().regionalSpeciesPestManagementStatusSchema(),
         db().stagingRegionalSpeciesPestManagementStatusSchema());
    pair(db().regionalSpeciesThreatCategorySchema(),
         db().stagingRegionalSpeciesThreatCategorySchema());
    pair(db().regionalSpeciesThreatStatusSchema(), db().stagingRegionalSpeciesThreatStatusSchema());
    pair(db().speciesHabitatSchema(), db().stagingSpeciesHabitatSchema());
    // Here the orders differ most: the live table starts with name, is_active, the twin with
    // species_id, name_type. By position a species id would land in name, a nullable text column,
    // where SQLite would take it without an error.
    pair(db().speciesNameSchema(), db().stagingSpeciesNameSchema());
    pair(db().speciesWetlandStatusSchema(), db().stagingSpeciesWetlandStatusSchema());
}

}  // namespace tarnwell::testing
