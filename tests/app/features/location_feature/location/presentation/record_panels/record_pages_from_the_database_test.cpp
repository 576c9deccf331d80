// A tapped register location read from the encrypted file through the reference-data features,
// as the main map loads it, and the page the map's page factory makes of it.
#include <gtest/gtest.h>

#include "core/data/datasource/remote/rest_api.h"
#include "core/data/datasource/remote/rest_client_fixture.h"
#include "core/domain/entities/entity.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/register_details_state_manager.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "features/location_feature/location/data/location_business_data_service.h"
#include "features/location_feature/location/domain/models/map_location_model.h"
#include "features/location_feature/location/presentation/widgets/location_details_root_container.h"
#include "features/map/presentation/widgets/details/map_details_page_factory.h"
#include "features/reference_data/reference_data_fixture.h"
#include "features/register_feature/register/presentation/widgets/register_details_root_container.h"
#include "record_panel_fixture.h"
#include "service_locator_functions.h"
#include "time_zone.h"

namespace tarnwell::testing {
namespace {

constexpr std::int64_t kErp = ReferenceDataTest::kErpInstance;

// Writes a few linked rows into the test database and reads them back through the registered
// location service, so that tables, models and pages are checked together.
class RecordPagesFromTheDatabaseTest : public ReferenceDataTest {
protected:
    void SetUp() override {
        ReferenceDataTest::SetUp();
        // The rows written below use fixed ids, so the tables are emptied first: leftovers could
        // clash with them or add contacts, attributes and jobs to the expected pages.
        emptyTables({"location_schema", "location_type_schema", "location_attribute_schema",
                     "location_type_attribute_schema", "register_schema", "register_group_schema",
                     "register_type_schema", "register_sub_type_schema", "register_contact_schema",
                     "register_location_schema", "contact_schema", "job_resource_booking_schema"});
        // Registered before the features are injected, and built only when first asked for. It
        // points at a loopback port, so the records have to come from the tables, not from a
        // server.
        sl().registerLazySingleton<RestApi<Entity>>([this] {
            return std::make_shared<RestApi<Entity>>(tokens_,
                                                     QStringLiteral("http://127.0.0.1:1/api/"));
        });
        injectLocationServiceLocator();
        injectLocationTypeServiceLocator();
        injectLocationAttributeServiceLocator();
        injectRegisterServiceLocator();
        injectEnterpriseJobServiceLocator();
        writeRecords();
    }
    // The registry is reached through static calls, so the managers tied to page types here would
    // otherwise carry over into the next test.
    void TearDown() override {
        DetailsWidgetStateManagerRegistry::reset();
        ReferenceDataTest::TearDown();
    }

    // Waits for the statement to finish, so rows are written in the order of the calls.
    static void run(const QString& sql, SqlArguments arguments = {}) {
        finish(db().execute(sql, std::move(arguments)));
    }
    // Dates go into the tables as whole seconds since the epoch; the division drops any
    // milliseconds.
    static SqlValue seconds(const DateTime& date) {
        return SqlValue(static_cast<std::int64_t>(date.millisecondsSinceEpoch() / 1000));
    }

    // Location 10 of a register type stands for register 200 through link 600; location 11 is
    // a plain location with a hostile label and an attribute.
    static void writeRecords() {
        // The two types differ in entity_type. The tests expect a register model for a location of
        // type 2 and the plain location page for one of type 1.
        run(QStringLiteral(
                "INSERT INTO location_type_schema (erp_instance_id, id, is_active, name, "
                "entity_type, geometry_type, type) VALUES (?, 2, 1, 'Dog registration site', "
                "'RegisterRecordLocation', 'Point (Single)', 'Point'), (?, 1, 1, 'Reserve', "
                "'Location', 'Point (Single)', 'Point')"),
            {SqlValue(kErp), SqlValue(kErp)});
        // The source_id of location 10 names the register link 600, not register 200 itself, and
        // location 11 has none. Neither the missing area nor the area of 0 brings a row on the
        // expected pages.
        run(QStringLiteral(
                "INSERT INTO location_schema (erp_instance_id, id, is_active, geometry, lat, long, "
                "location_type_id, source_id, label, area) VALUES "
                "(?, 10, 1, '{}', -41.2, 174.7, 2, 600, 'Kennel', NULL), "
                "(?, 11, 1, '{}', -41.2, 174.7, 1, NULL, '<b>Mere</b>', 0)"),
            {SqlValue(kErp), SqlValue(kErp)});
        // An attribute is split in two: the location type holds its name and the location holds
        // its value. Definition 100 appears in both rows, and location 11 is of type 1, so they
        // meet as the row Ranger = Aroha.
        run(QStringLiteral("INSERT INTO location_type_attribute_schema (erp_instance_id, id, "
                           "is_active, location_type_id, value_type_definition_id, "
                           "display_order, type, name) VALUES (?, 1, 1, 1, 100, 1, 'Text', "
                           "'Ranger')"),
            {SqlValue(kErp)});
        run(QStringLiteral("INSERT INTO location_attribute_schema (erp_instance_id, id, "
                           "is_active, location_id, value_type_definition_id, value) "
                           "VALUES (?, 1, 1, 11, 100, 'Aroha')"),
            {SqlValue(kErp)});
        run(QStringLiteral("INSERT INTO register_group_schema (erp_instance_id, id, is_active, "
                           "name) VALUES (?, 1, 1, 'Dogs')"),
            {SqlValue(kErp)});
        run(QStringLiteral("INSERT INTO register_type_schema (erp_instance_id, id, is_active, "
                           "name) VALUES (?, 11, 1, 'Dog licence')"),
            {SqlValue(kErp)});
        // Group 1 and type 11 give the page its Group and Type rows, and the type's name is also
        // the title. The issue time of 10:00 UTC shows as 23:00 in Auckland, 13 hours ahead.
        run(QStringLiteral("INSERT INTO register_schema (erp_instance_id, id, is_active, "
                           "register_group_id, register_type_id, name, description, "
                           "issued_date) VALUES (?, 200, 1, 1, 11, 'Rex', '<i>Kennel</i>', ?)"),
            {SqlValue(kErp), seconds(DateTime::utc(2024, 3, 5, 10))});
        run(QStringLiteral("INSERT INTO register_location_schema (erp_instance_id, id, "
                           "is_active, register_id, location_id) VALUES (?, 600, 1, 200, 10)"),
            {SqlValue(kErp)});
        // The phone list is stored as JSON text and the e-mail list is NULL, so the page shows one
        // number and an empty e-mail row.
        run(QStringLiteral("INSERT INTO contact_schema (erp_instance_id, id, is_active, full_name, "
                           "phone_number, email_address) VALUES (?, 300, 1, 'Aroha', ?, NULL)"),
            {SqlValue(kErp),
             SqlValue(QStringLiteral(
                 R"([{"phone_Id": 1, "phoneNumber": "021 555 0101",)"
                 R"( "default": true, "lastModifiedOn": "2025-01-01T00:00:00Z"}])"))});
        // With contact_type NULL the expected contact has no Type row.
        run(QStringLiteral("INSERT INTO register_contact_schema (erp_instance_id, id, is_active, "
                           "register_id, contact_id, contact_type) VALUES (?, 1, 1, 200, 300, "
                           "NULL)"),
            {SqlValue(kErp)});
        // No completed date leaves the job among the upcoming ones. It was due on 8 March, before
        // the test's clock of 10 March, hence Overdue. The survey with an empty type is left out
        // of the Surveys row.
        run(QStringLiteral(
                "INSERT INTO job_resource_booking_schema (erp_instance_id, id, is_active, "
                "register_id, booking, completed_date, due_by_date, surveys) VALUES "
                "(?, 900, 1, 200, 'Check', NULL, ?, ?)"),
            {SqlValue(kErp), seconds(DateTime::utc(2025, 3, 8)),
             SqlValue(QStringLiteral(R"([{"surveyType": "Fauna"}, {"surveyType": ""}])"))});
    }

    // Finds the location by id, then loads its attributes as a second step. The size check does
    // not stop the test, so an empty result comes back as null and callers have to check for it.
    static std::shared_ptr<LocationModel> tapped(std::int64_t id) {
        const auto service = sl().get<LocationBusinessDataService>();
        std::vector<MapLocationModel> found = finish(service->getLocationsById({id}));
        EXPECT_EQ(found.size(), 1U);
        return found.empty() ? nullptr : finish(found.front().loadAttributes());
    }

    // Dates are shown in local time, so the expected texts hold only with the zone fixed.
    ScopedTimeZone zone_{kAuckland};
    std::shared_ptr<FakeTokenUseCase> tokens_ = std::make_shared<FakeTokenUseCase>();
};

TEST_F(RecordPagesFromTheDatabaseTest, ARegisterLocationOpensAsTheRegistersPage) {
    const std::shared_ptr<LocationModel> record = tapped(10);
    // Checks the record's real type, which the static cast further down relies on.
    ASSERT_NE(std::dynamic_pointer_cast<RegisterMapLocationModel>(record), nullptr);
    const MapDetailsPageFactory pages;
    const auto page = std::dynamic_pointer_cast<RegisterDetailsRootContainer>(
        pages.makeLocationPage(record, MapDetailsKind::registerRecord));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->buildTitle()->title(), QStringLiteral("Dog licence"));
    // The Overdue mark depends on the current time, so the rows are read from a second page with a
    // fixed clock; the factory call was given none.
    const auto withClock = std::make_shared<RegisterDetailsRootContainer>(
        std::static_pointer_cast<RegisterMapLocationModel>(record),
        [] { return DateTime::utc(2025, 3, 10, 22, 0); });
    // A contact without an e-mail list still shows its empty row.
    EXPECT_EQ(
        RecordPanelTest::describeAll(withClock->buildSectionList()),
        (QStringList{"General:Register Data[Default]", "  Plain Name: = Rex",
                     "  Html Description: = <i>Kennel</i>", "  Plain Group: = Dogs",
                     "  Plain Type: = Dog licence", "  Plain Issue date: = 2024-03-05 23:00:00.000",
                     "Other:Linked/Related Contacts[Default]", "  Plain Full Name : = Aroha",
                     "  PhoneList Phone : = 021 555 0101",
                     "  EmailList Email : = ", "Other:Upcoming jobs (ordered by Due Date)[Other]",
                     "  Plain Job Name: = Check", "  Plain Due By Date: = 08/03/25 (Overdue)",
                     "  Plain Surveys: = Fauna"}));
}

TEST_F(RecordPagesFromTheDatabaseTest, APlainLocationOpensAsTheLocationPageWithItsMarkupAsText) {
    const std::shared_ptr<LocationModel> record = tapped(11);
    ASSERT_NE(record, nullptr);
    const MapDetailsPageFactory pages;
    const auto page = std::dynamic_pointer_cast<LocationDetailsRootContainer>(
        pages.makeLocationPage(record, MapDetailsKind::location));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->buildTitle()->title(), QStringLiteral("Reserve"));
    EXPECT_FALSE(page->offersRequestAnUpdate());
    // The label comes out as a Plain row, so its tags are shown as text, while the register's
    // description in the test above is an Html row.
    EXPECT_EQ(RecordPanelTest::describeAll(page->buildSectionList()),
              (QStringList{"General:General[Default]", "  Plain Label: = <b>Mere</b>",
                           "General:Attributes[Default]", "  Plain Ranger: = Aroha"}));
    // Managers are looked up by page type, so the type named for a kind must be that of the page
    // made for it.
    EXPECT_EQ(pages.pageType(MapDetailsKind::location), page->type());
    EXPECT_EQ(pages.pageType(MapDetailsKind::registerRecord),
              RootContainerType::of<RegisterDetailsRootContainer>());
    // The factory tied its page types to the managers the features registered.
    EXPECT_EQ(DetailsWidgetStateManagerRegistry::getByRootContainerType(
                  RootContainerType::of<RegisterDetailsRootContainer>()),
              sl().get<RegisterDetailsStateManager>());
}

}  // namespace
}  // namespace tarnwell::testing
