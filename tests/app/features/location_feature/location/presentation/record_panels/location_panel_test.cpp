// The plain location's page: its rows from the record, its title and the request for change it
// may offer when a job's location map opened it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/presentation/widgets/figma/drawer_title.h"
#include "features/location_feature/location/presentation/widgets/i_location_page_action_button_factory.h"
#include "features/location_feature/location/presentation/widgets/location_details_root_container.h"
#include "record_panel_fixture.h"

namespace tarnwell::testing {
namespace {

// The map feature's stand-in: a named button, and the requests it was made with.
class RecordingLocationPageButtons final : public ILocationPageActionButtonFactory {
public:
    // Notes the request before making the button, so a test can check both that a page asked and
    // what it passed. The fixed label is what buttonLabels later finds.
    IActionButton* makeRequestAnUpdateButton(const LocationUpdateRequest& request) const override {
        requests.push_back(request);
        return new NamedActionButton(QStringLiteral("Request an Update"), request.jobId);
    }
    // Mutable because the interface's method is const and still has to record.
    mutable std::vector<LocationUpdateRequest> requests;
};

// Puts the recording factory and a state manager in place before a page is opened. The test and
// the page share one factory object, so what a page requests can be read through buttons_.
class LocationPanelTest : public RecordPanelTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, and the registrations for this page are added to it.
        RecordPanelTest::SetUp();
        sl().registerSingleton<ILocationPageActionButtonFactory>(buttons_);
        // The manager is registered for this page's type, next to whatever the base fixture
        // provides.
        DetailsWidgetStateManagerRegistry::registerStateManager<LocationDetailsRootContainer>(
            locationManager_);
    }

    // The job values travel beside the record, not inside it. Passing {} stands for a page opened
    // without a job, and then no button is offered.
    std::shared_ptr<LocationDetailsRootContainer> openPage(
        std::shared_ptr<LocationModel> location, LocationDetailsRootContainer::JobValues values) {
        auto page = std::make_shared<LocationDetailsRootContainer>(std::move(location), values);
        page->initRootContainer(context_, new DefaultCloseButton({}), drawer_);
        return page;
    }

    // GoogleTest builds a new fixture for each test, so the list of requests starts empty every
    // time.
    std::shared_ptr<RecordingLocationPageButtons> buttons_ =
        std::make_shared<RecordingLocationPageButtons>();
    std::shared_ptr<IDetailsWidgetStateManager> locationManager_ =
        std::make_shared<IDetailsWidgetStateManager>();
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each case fills a new record and lists the whole expected page, so an extra row fails just as a
// missing one does.
TEST_F(LocationPanelTest, RowsFollowWhatTheRecordHolds) {
    const struct {
        const char* name;
        std::function<void(LocationModel&)> fill;
        QStringList expected;
    } cases[] = {
        {"every general field",
         [](LocationModel& l) {
             l.label = QStringLiteral("Hydrant H-12");
             l.notes = QStringLiteral("Behind the bus shelter");
             // A whole number still shows one decimal, 1500 as "1500.0 sqm", while 12.75 keeps its
             // two.
             l.area = 1500;
             l.distance = 12.75;
         },
         {"General:General[Default]", "  Plain Label: = Hydrant H-12",
          "  Plain Notes: = Behind the bus shelter", "  Plain Area: = 1500.0 sqm",
          "  Plain Distance: = 12.75 m"}},
        {"empty texts, zero, negative and not-a-number measures",
         [](LocationModel& l) {
             // Empty texts and measures of zero or below give no row. With nothing left, the
             // general section stays under the heading "No Attributes".
             l.label = QString();
             l.notes = QString();
             l.area = 0;
             l.distance = -4;
         },
         {"General:No Attributes[]"}},
        {"not a number and a very large area",
         [](LocationModel& l) {
             // A very large area switches to exponent form, while a NaN distance simply leaves out
             // its row.
             l.area = 2.5e22;
             l.distance = kNaN;
         },
         {"General:General[Default]", "  Plain Area: = 2.5e+22 sqm"}},
        {"attributes in their order, an empty value keeping its row",
         [](LocationModel& l) {
             // The empty Material keeps its row here, unlike an empty label or note. As on the
             // linked pages, the type "Html (Text)" makes the Html row.
             l.attributes = {attribute("Diameter", "150 mm"), attribute("Material", ""),
                             attribute("Notes", "<b>old</b>", "Html (Text)")};
         },
         {"General:Attributes[Default]", "  Plain Diameter: = 150 mm",
          "  Plain Material: = ", "  Plain Notes: = <b>old</b>"}},
        {"no fields but the dates",
         [](LocationModel& l) {
             // Dates do not count as general fields: the "No Attributes" section still comes first
             // and the timestamps follow in their own section. Their texts are shown as they are.
             l.openDate = QStringLiteral("01/03/2024");
             l.modifiedOn = QStringLiteral("02:05PM 14/03/2025");
         },
         {"General:No Attributes[]", "Timestamp:~[Timestamp]", "  Plain Open date: = 01/03/2024",
          "  Plain Last modified at: = 02:05PM 14/03/2025"}},
        {"an empty date text drops its row",
         [](LocationModel& l) {
             l.label = QStringLiteral("Reserve");
             // Only the row of the empty date goes; the section stays for the other one.
             l.openDate = QString();
             l.modifiedOn = QStringLiteral("09:00AM 02/01/2025");
         },
         {"General:General[Default]", "  Plain Label: = Reserve", "Timestamp:~[Timestamp]",
          "  Plain Last modified at: = 09:00AM 02/01/2025"}},
    };
    for (const auto& c : cases) {
        auto location = std::make_shared<LocationModel>();
        c.fill(*location);
        const auto page = openPage(location, {});
        EXPECT_EQ(describeAll(page->sectionList()), c.expected) << c.name;
    }
}

TEST_F(LocationPanelTest, TitleIsTheTypeNameOrTheRecordsDefault) {
    auto location = std::make_shared<LocationModel>();
    // The default text comes from a record whose type name was never set.
    EXPECT_EQ(openPage(location, {})->buildTitle()->title(),
              QStringLiteral("Unknown location type"));
    location->locationTypeName = QStringLiteral("Hydrant");
    // A new page is opened after the name is set, so this does not show whether an open page would
    // follow the change.
    EXPECT_EQ(openPage(location, {})->buildTitle()->title(), QStringLiteral("Hydrant"));
}

// The four conditions are a job id, a key that is not empty, a type known to support requests, and
// a location id above 0. The type's name is not among them, and neither is whether the key can be
// parsed.
TEST_F(LocationPanelTest, RequestAnUpdateOnlyWhenAllFourConditionsHold) {
    using Values = LocationDetailsRootContainer::JobValues;
    const QString key = QStringLiteral(R"({"FormKey":"rfc","FormId":17})");
    // The starting point meets all the conditions, so a case that breaks one shows the effect of
    // that one alone.
    const Values offered{.jobId = 41,
                         .editLocationSharedDefinitionKey = key,
                         .supportsRequestForChange = true,
                         .locationId = 7,
                         .locationTypeId = 3,
                         .locationTypeName = QStringLiteral("Hydrant")};
    // Flags and ids are optional, so unset is tested apart from false and 0; both must withhold
    // the button. Ids 0 and 1 mark the two sides of the limit.
    const struct {
        const char* name;
        std::function<void(Values&)> change;
        bool offers;
    } cases[] = {
        {"all four", [](Values&) {}, true},
        {"opened from the main map", [](Values& v) { v = Values(); }, false},
        {"no job", [](Values& v) { v.jobId.reset(); }, false},
        {"no key", [](Values& v) { v.editLocationSharedDefinitionKey.reset(); }, false},
        {"empty key", [](Values& v) { v.editLocationSharedDefinitionKey = QString(); }, false},
        {"a key that is not JSON",
         [](Values& v) { v.editLocationSharedDefinitionKey = QStringLiteral("x{"); }, true},
        {"type without requests", [](Values& v) { v.supportsRequestForChange = false; }, false},
        {"type flag unknown", [](Values& v) { v.supportsRequestForChange.reset(); }, false},
        {"location id 0", [](Values& v) { v.locationId = 0; }, false},
        {"no location id", [](Values& v) { v.locationId.reset(); }, false},
        {"location id 1", [](Values& v) { v.locationId = 1; }, true},
        {"type without a name", [](Values& v) { v.locationTypeName.reset(); }, true},
    };
    for (const auto& c : cases) {
        // Works on a fresh copy, so that no change carries over into the next case.
        Values values = offered;
        c.change(values);
        const auto page = openPage(std::make_shared<LocationModel>(), values);
        EXPECT_EQ(buttonLabels(*page),
                  c.offers ? QStringList{QStringLiteral("Request an Update")} : QStringList())
            << c.name;
    }
}

TEST_F(LocationPanelTest, TheActionReceivesTheLocationsValues) {
    const auto page = openPage(std::make_shared<LocationModel>(),
                               {.jobId = 41,
                                .editLocationSharedDefinitionKey = QStringLiteral("{\"FormId\":9}"),
                                .supportsRequestForChange = true,
                                .locationId = 7,
                                .locationTypeId = 3,
                                .locationTypeName = std::nullopt});
    // Initialising the page once makes exactly one request. The check also guards the call to
    // front() below, which needs a list that is not empty.
    ASSERT_EQ(buttons_->requests.size(), 1U);
    // This refers into the vector, which may move its elements when it grows. All reads through it
    // therefore come before the page is initialised again.
    const LocationUpdateRequest& request = buttons_->requests.front();
    EXPECT_EQ(request.detailsWidget, drawer_);
    EXPECT_EQ(request.jobId, 41);
    EXPECT_EQ(request.pageContext.data(), context_);
    EXPECT_EQ(request.editLocationSharedDefinitionKey, QStringLiteral("{\"FormId\":9}"));
    EXPECT_EQ(request.locationId, 7);
    EXPECT_EQ(request.locationTypeId, 3);
    // A missing type name reaches the request as an empty text, so the receiver has no optional to
    // handle.
    EXPECT_EQ(request.locationTypeName, QString());
    // A second initialisation starts the list afresh.
    page->initRootContainer(context_, new DefaultCloseButton({}), drawer_);
    // A list that was merely added to would hold the label twice.
    EXPECT_EQ(buttonLabels(*page), QStringList{QStringLiteral("Request an Update")});
}

TEST_F(LocationPanelTest, CloneCopiesTheRecordAndRotationSharesIt) {
    auto location = std::make_shared<LocationModel>();
    location->label = QStringLiteral("Hydrant H-12");
    // Only the job id is set, too little for a button but enough to see whether the job values are
    // carried along.
    const auto page = openPage(location, {.jobId = 41});
    const auto copy = std::dynamic_pointer_cast<LocationDetailsRootContainer>(page->clone());
    ASSERT_NE(copy, nullptr);
    // The clone has its own record with the same label, so the two can change apart. The job
    // values are copied too.
    EXPECT_NE(copy->sharedLocation(), location);
    EXPECT_EQ(copy->location().label, location->label);
    EXPECT_EQ(copy->jobValues().jobId, 41);

    // Turning the drawer page into a window passes on the same record object and job values, so
    // both pages show the same data.
    const auto rotated = std::dynamic_pointer_cast<LocationDetailsRootContainer>(
        page->createRotatedWindowRootContainer(context_, window_));
    ASSERT_NE(rotated, nullptr);
    EXPECT_EQ(rotated->sharedLocation(), location);
    EXPECT_EQ(rotated->jobValues().jobId, 41);
    EXPECT_FALSE(rotated->currentScreenName().has_value());
    // The rotated page must already have its container when it is returned; the test does not
    // initialise it itself.
    ASSERT_NE(rotated->detailsContainer(), nullptr);
    EXPECT_TRUE(rotated->isReinitialisedOnBack());
}

}  // namespace
}  // namespace tarnwell::testing
