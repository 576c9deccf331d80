// The property's page: its rows and contacts, "Create Job" with the new job's parameters, and
// the cleared property selection when a rotated page closes.
#include <gtest/gtest.h>

#include "core/presentation/widgets/figma/drawer_title.h"
#include "features/property/presentation/cubit/i_property_deselector.h"
#include "features/property/presentation/widgets/i_property_page_action_button_factory.h"
#include "features/property/presentation/widgets/property_details_root_container.h"
#include "features/property/property_test_support.h"
#include "record_panel_fixture.h"
#include "support/stored_registration.h"
#include "time_zone.h"

namespace tarnwell::testing {
namespace {

// Stands in for the page's button factory and keeps what each call was given, so a test can check
// the new job's parameters. Both lists grow by one per call, so entries at the same index belong
// together.
class RecordingPropertyPageButtons final : public IPropertyPageActionButtonFactory {
public:
    IActionButton* makeCreateJobButton(std::shared_ptr<AdhocJobParams> params,
                                       std::shared_ptr<const MapPolygon> geometry) const override {
        // The argument hides the member list, hence this->. The kept shared pointer lets a test
        // read the parameters after the page has been dropped.
        this->params.push_back(params);
        geometries.push_back(geometry);
        return new NamedActionButton(QStringLiteral("Create Job"), params->entityId.value_or(0));
    }
    // Mutable because the interface's factory method is const, yet each call has to be recorded.
    mutable std::vector<std::shared_ptr<AdhocJobParams>> params;
    mutable std::vector<std::shared_ptr<const MapPolygon>> geometries;
};

class CountingPropertyDeselector final : public IPropertyDeselector {
public:
    void deselectPropertyOnDetailsWidgetClose() override { ++deselections; }
    int deselections = 0;
};

class PropertyPanelTest : public RecordPanelTest {
protected:
    // The base fixture goes first, then the doubles are registered under their interfaces. A
    // failed assertion here makes googletest skip the test body, so no test runs without a valid
    // registration.
    void SetUp() override {
        RecordPanelTest::SetUp();
        ASSERT_TRUE(registration_.isValid());
        sl().registerSingleton<IPropertyPageActionButtonFactory>(buttons_);
        sl().registerSingleton<IPropertyDeselector>(deselector_);
        DetailsWidgetStateManagerRegistry::registerStateManager<PropertyDetailsRootContainer>(
            propertyManager_);
    }

    // Builds property 12 with a fixed outline and point. The order changes on the way: the model's
    // constructor takes the legal description first and the size last. Owner and legal description
    // share a type, so swapping them would still compile.
    static PropertyModel property(QString street, double area, std::optional<QString> owner,
                                  std::optional<QString> legal,
                                  std::vector<ContactWithTypeModel> contacts = {}) {
        return PropertyModel(
            12, std::move(legal), std::move(street), std::move(owner), area,
            squareOutline(-41.29, 174.77, 0.001),
            std::make_shared<const MapPoint>(-41.2895, 174.7705),
            PropertyContacts(std::move(contacts), PropertyContacts::Kind::storedList));
    }

    // Sets the page up with the test's clock and a host, but does not load it into that host. Its
    // title, sections and buttons can be read straight away.
    std::shared_ptr<PropertyDetailsRootContainer> openPage(PropertyModel model, bool canCreate,
                                                           std::shared_ptr<IDetailsWidget> host) {
        auto page =
            std::make_shared<PropertyDetailsRootContainer>(std::move(model), canCreate, clock_);
        page->initRootContainer(context_, new DefaultCloseButton({}), std::move(host));
        return page;
    }

    ScopedTimeZone zone_{kAuckland};
    StoredRegistration registration_{7, 3};
    DateTime now_ = DateTime::utc(2025, 3, 10, 22, 0, 5, 120);
    // Reads now_ at each call, so a test can move time after opening a page. It captures the
    // fixture, so it must not be called once the fixture is gone.
    PropertyDetailsRootContainer::Clock clock_ = [this] {
        return now_;
    };
    std::shared_ptr<RecordingPropertyPageButtons> buttons_ =
        std::make_shared<RecordingPropertyPageButtons>();
    std::shared_ptr<CountingPropertyDeselector> deselector_ =
        std::make_shared<CountingPropertyDeselector>();
    std::shared_ptr<IDetailsWidgetStateManager> propertyManager_ =
        std::make_shared<IDetailsWidgetStateManager>();
};

TEST_F(PropertyPanelTest, RowsAndContactsWithTheTypeRowAlwaysThere) {
    // Ada's empty type still gives a Type row, and Ben's missing phone and e-mail lists give empty
    // rows. The nameless blank row stands between the two contacts, with none after the last.
    const auto full = openPage(
        property(QStringLiteral("12 Kent Terrace"), 812, QStringLiteral("Harrowgate City Council"),
                 QStringLiteral("Lot 2 DP 4471"),
                 {contact("Ada Pennick", "", std::vector<const char*>{"04 555 0199"}, std::nullopt),
                  contact("Ben Cole", "Tenant", std::nullopt, std::nullopt)}),
        false, drawer_);
    EXPECT_EQ(full->buildTitle()->title(), QStringLiteral("Property Details"));
    EXPECT_EQ(describeAll(full->sectionList()),
              (QStringList{
                  "General:General[Default]", "  Plain Street address: = 12 Kent Terrace",
                  "  Plain Size: = 812.0 sqm", "  Plain Owner : = Harrowgate City Council",
                  "  Plain Legal description: = Lot 2 DP 4471",
                  "Other:Linked/Related Contacts[Default]", "  Plain Full Name : = Ada Pennick",
                  "  Plain Type : = ", "  PhoneList Phone : = 04 555 0199",
                  "  EmailList Email : = ", "  Plain  = ", "  Plain Full Name : = Ben Cole",
                  "  Plain Type : = Tenant", "  PhoneList Phone : = ", "  EmailList Email : = "}));

    // An empty street, a size of 0, no owner and an empty legal description each drop their row,
    // and with no rows left the General section goes too.
    const auto bare =
        openPage(property(QString(), 0, std::nullopt, QString(),
                          {contact("Ada Pennick", "Owner", std::nullopt, std::nullopt)}),
                 false, drawer_);
    EXPECT_EQ(describe(bare->sectionList()),
              QStringList{QStringLiteral("Other:Linked/Related Contacts[Default]")});
    // A negative size counts as no size, and without contacts the page has no sections at all.
    EXPECT_TRUE(openPage(property(QString(), -3, std::nullopt, std::nullopt), false, drawer_)
                    ->sectionList()
                    .isEmpty());
}

TEST_F(PropertyPanelTest, CreateJobOnlyWhenAdhocJobsCanBeMade) {
    const PropertyModel model =
        property(QStringLiteral("12 Kent Terrace"), 812, std::nullopt, std::nullopt);
    EXPECT_TRUE(openPage(model, false, drawer_)->actionButtons().isEmpty());
    // The button is made while the page opens, so this has to be checked before the second page
    // below adds its entry.
    EXPECT_TRUE(buttons_->params.empty());
    EXPECT_EQ(buttonLabels(*openPage(model, true, drawer_)),
              QStringList{QStringLiteral("Create Job")});
}

TEST_F(PropertyPanelTest, CreateJobCarriesTheParametersOfThePanelsOpening) {
    const PropertyModel model =
        property(QStringLiteral("12 Kent Terrace"), 812.5, std::nullopt, std::nullopt);
    openPage(model, true, window_);
    // Time moves on after the opening. Had the parameters used this later time, the scheduled time
    // would be 14:00 in Auckland.
    now_ = DateTime::utc(2025, 3, 11, 1, 0);
    ASSERT_EQ(buttons_->params.size(), 1U);
    const AdhocJobParams& params = *buttons_->params.front();
    EXPECT_EQ(params.entityType, QStringLiteral("Property"));
    EXPECT_EQ(params.entityId, 12);
    EXPECT_EQ(params.latitude, -41.2895);
    EXPECT_EQ(params.longitude, 174.7705);
    EXPECT_EQ(params.address, QStringLiteral("12 Kent Terrace"));
    EXPECT_EQ(params.erpInstanceId, 7);
    EXPECT_EQ(params.userId, 3);
    ASSERT_EQ(params.detailItems.size(), 1U);
    EXPECT_EQ(params.detailItems[0].label, QStringLiteral("Scheduled Time"));
    // The opening was at 22:00:05.120 UTC on 10 March; Auckland is 13 hours ahead then, which
    // gives 11:00:05.120 on 11 March. The text is local time without a zone suffix.
    EXPECT_EQ(params.detailItems[0].value, Json("2025-03-11T11:00:05.120"));
    EXPECT_EQ(params.detailItems[0].itemType, SectionItemType::dateTime);
    // A missing owner is written as null, not left out, and the size stays a number with its
    // fraction.
    EXPECT_EQ(
        params.initialFormData,
        Json::parse(R"({"PropertySize":812.5,"StreetAddress":"12 Kent Terrace","Owner":null})"));
    // Compares pointers: the button gets the very outline the model shares, not an equal copy.
    EXPECT_EQ(buttons_->geometries.front(), model.sharedGeometry());
}

TEST_F(PropertyPanelTest, WithoutARegistrationThePageShowsWithoutTheAction) {
    // The registration was valid in SetUp, so closing its store is what takes the button away
    // although canCreate is true.
    RegistrationLocalStorage::closeStore();
    const auto page = openPage(
        property(QStringLiteral("1 Main St"), 10, std::nullopt, std::nullopt), true, drawer_);
    EXPECT_TRUE(page->actionButtons().isEmpty());
    EXPECT_FALSE(page->sectionList().isEmpty());
}

TEST_F(PropertyPanelTest, ClosingARotatedPageInTheDrawerOrTheWindowClearsTheSelection) {
    const auto page = openPage(
        property(QStringLiteral("1 Main St"), 10, std::nullopt, std::nullopt), true, drawer_);
    // Both rotated pages come from the same original, whose own close button has no callback and
    // is not pressed. The two deselections counted below are therefore one for each rotated page.
    const std::shared_ptr<RootContainer> inWindow =
        page->createRotatedWindowRootContainer(context_, window_);
    const std::shared_ptr<RootContainer> inDrawer =
        page->createRotatedDrawerRootContainer(context_, drawer_);
    for (const std::shared_ptr<RootContainer>& rotated : {inWindow, inDrawer}) {
        ASSERT_NE(std::dynamic_pointer_cast<PropertyDetailsRootContainer>(rotated), nullptr);
        EXPECT_TRUE(
            std::static_pointer_cast<PropertyDetailsRootContainer>(rotated)->canCreateAdhocJob());
        rotated->closeButton()->onPressed()(rotated->closeButton());
    }
    EXPECT_EQ(deselector_->deselections, 2);
    // clone() is cast back to show that the copy is still a property page and keeps its data.
    const auto copy = std::dynamic_pointer_cast<PropertyDetailsRootContainer>(page->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->containerData().streetAddress(), QStringLiteral("1 Main St"));
}

}  // namespace
}  // namespace tarnwell::testing
