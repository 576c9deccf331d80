/*
 * Runs the species datasets' downloads one after another against a test server and compares the
 * live tables with the records that server holds. SetUp clears the server's changes and the local
 * tables, then fills the service locator, from which the species registration takes its database
 * and REST client. Outcomes are collected in member order, so outcome i belongs to member i in
 * both tests.
 */
#include <QStringList>

#include "core/domain/entities/entity.h"
#include "features/data_synchronisation_management/data/dataset_download_fixture.h"
#include "service_locator_functions.h"
#include "species_dataset_members.h"

namespace tarnwell::testing {

namespace species_download_cases {

// The 22 species datasets from the local server's sample data, through the generic keys the
// species download asks for, one after another in the registration's order.
class SpeciesDownloadTest : public DatasetDownloadTest {
protected:
    void SetUp() override {
        DatasetDownloadTest::SetUp();
        // A record posted by one test would otherwise still be on the server for the next.
        server->admin("POST", "/admin/datasets/reset");
        for (const SpeciesMember& member : speciesMembers()) {
            empty(member.table);
            // The staging table bears the live table's name with a prefix: species_schema goes
            // with staging_species_schema.
            empty(QStringLiteral("staging_") + member.table);
        }
        // The locator is shared by the whole process, so registrations left by another test go
        // first.
        sl().reset();
        sl().registerSingleton<OfflineDatabase>(sharedDb());
        sl().registerSingleton<RestApi<Entity>>(
            std::make_shared<RestApi<Entity>>(tokens, apiBaseUrl()));
        injectSpeciesServiceLocator();
    }
    void TearDown() override {
        // The locator lets go of the database and REST client before the base fixture takes down
        // what they rest on.
        sl().reset();
        DatasetDownloadTest::TearDown();
    }

    static Json sample(const QString& path) {
        return server->admin("GET", "/admin/datasets/" + path.toStdString(), nullptr, 200);
    }
    // Every dataset in turn, as the species download runs them: a failed one does not stop the
    // ones after it.
    static std::vector<SynchronisationOutcome> downloadAll() {
        std::vector<SynchronisationOutcome> outcomes;
        for (const SpeciesMember& member : speciesMembers()) {
            outcomes.push_back(member.binding->download());
        }
        return outcomes;
    }
};

TEST_F(SpeciesDownloadTest, TheDatasetsDownloadInTheirOrderIntoTheirLiveTables) {
    const std::vector<SynchronisationOutcome> outcomes = downloadAll();
    QStringList paths;
    const std::vector<SpeciesMember> members = speciesMembers();
    for (size_t i = 0; i < members.size(); ++i) {
        const SpeciesMember& member = members[i];
        SCOPED_TRACE(member.dataServiceClass);
        ASSERT_TRUE(outcomes[i].isRight()) << outcomes[i].left().message().toStdString();
        const Json records = sample(member.path);
        // With no records on the server, an empty table would pass the count below without proving
        // a download.
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(count(member.table), static_cast<std::int64_t>(records.size()));
        // The first count takes the whole table, this one only the rows of kErpInstance; both
        // equal the record count only if every row carries that instance.
        const SqlRows rows =
            select(QStringLiteral("SELECT COUNT(*) AS n FROM \"%1\" WHERE erp_instance_id = ?")
                       .arg(member.table),
                   {SqlValue(kErpInstance)});
        EXPECT_EQ(rows.front().integer(QStringLiteral("n")),
                  static_cast<std::int64_t>(records.size()));
        paths << member.path;
    }
    // Equality asks for one request per dataset, in member order, with no repeats.
    EXPECT_EQ(requestedPaths(), paths);
    EXPECT_EQ(crashReporter.reports.size(), 0u);
}

TEST_F(SpeciesDownloadTest, ABadSpeciesRecordFailsItsDatasetAndTheLaterOnesStillArrive) {
    Json broken = sample(QStringLiteral("species-library/species")).front();
    broken.erase("modifiedOn");
    broken.erase("unwantedOrganism");
    server->admin("POST", "/admin/datasets/species-library/species/records", broken);

    const std::vector<SynchronisationOutcome> outcomes = downloadAll();
    // The species dataset is the first member, so its outcome is at the front.
    ASSERT_TRUE(outcomes.front().isLeft());
    EXPECT_EQ(outcomes.front().left().message(),
              QStringLiteral("Species: deserialization failed from json."));
    EXPECT_TRUE(outcomes.front().left().detail().contains(QStringLiteral("unwantedOrganism")))
        << outcomes.front().left().detail().toStdString();
    // The table was emptied in SetUp, so zero means that none of the dataset's records got
    // through, not just that the broken one was left out.
    EXPECT_EQ(count(QStringLiteral("species_schema")), 0);
    for (size_t i = 1; i < outcomes.size(); ++i) {
        EXPECT_TRUE(outcomes[i].isRight()) << i;
    }
    EXPECT_GT(count(QStringLiteral("species_name_schema")), 0);
}

}  // namespace species_download_cases

}  // namespace tarnwell::testing
