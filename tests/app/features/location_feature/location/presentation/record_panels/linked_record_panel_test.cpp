// The register and enterprise-job pages: their data from the attributes or from the record's own
// fields, their titles, the linked contacts, and copies.
#include <gtest/gtest.h>

#include "core/presentation/widgets/figma/drawer_title.h"
#include "features/enterprise_job_feature/enterprise_job/presentation/widgets/enterprise_job_details_root_container.h"
#include "features/register_feature/register/presentation/widgets/register_details_root_container.h"
#include "record_panel_fixture.h"
#include "time_zone.h"

namespace tarnwell::testing {
namespace {

// Checks what the register and enterprise-job pages show for a given record. Each test builds a
// record through the fixture or by hand, sets the fields it needs, and lets openPage create and
// initialise the page as a drawer. It then compares the page's sections, turned into lines of text
// by describeAll, or its title with the expected result. The page holds the same record object it
// was given, which the last test relies on to tell a copy from a rotated page.
class LinkedRecordPanelTest : public RecordPanelTest {
protected:
    // The register's own fields, all of them set.
    static void fillRegister(RegisterMapLocationModel& record) {
        record.registerGroup.set(QStringLiteral("Water"));
        record.registerType.set(QStringLiteral("Consent"));
        record.registerSubType.set(QStringLiteral("Take"));
    }

    // Page is named by the caller, while Record is deduced from the pointer, so one helper serves
    // both kinds of page.
    template <typename Page, typename Record>
    std::shared_ptr<Page> openPage(std::shared_ptr<Record> record) {
        auto page = std::make_shared<Page>(std::move(record));
        page->initRootContainer(context_, new DefaultCloseButton({}), drawer_);
        return page;
    }
};

// The declared type alone decides the kind of row: "Html (Text)" gives an Html row, while markup
// under "Text" stays plain, as does a value of an unknown type. An empty value keeps its row.
TEST_F(LinkedRecordPanelTest, AttributesAloneMakeTheDataSectionHtmlOnlyForHtmlText) {
    auto record =
        registerRecord({attribute("Permit", "WGN-2041"),
                        attribute("Conditions", "<p>No <b>night</b> work</p>", "Html (Text)"),
                        attribute("Script", "<script>x()</script>", "Text"),
                        attribute("Blank", "", "Mystery type")});
    // The record's own fields are filled on purpose: none of them may appear once there are
    // attributes.
    fillRegister(*record);
    const auto page = openPage<RegisterDetailsRootContainer>(record);
    EXPECT_EQ(describeAll(page->sectionList()),
              (QStringList{"General:Register Data[Default]", "  Plain Permit: = WGN-2041",
                           "  Html Conditions: = <p>No <b>night</b> work</p>",
                           "  Plain Script: = <script>x()</script>", "  Plain Blank: = "}));
}

TEST_F(LinkedRecordPanelTest, WithoutAttributesTheRecordsOwnFieldsWithDatesInTheirTextForm) {
    // Pins the zone before the dates are made, so the local date below does not depend on the
    // machine's setting.
    const ScopedTimeZone zone(kAuckland);
    auto job = enterpriseJob();
    job->enterpriseJobGroup.set(QStringLiteral("Roading"));
    job->enterpriseJobType.set(QStringLiteral("Reseal"));
    // An empty sub type must drop its row, which is why the second expectation ends with Type.
    job->enterpriseJobSubType.set(QString());
    // The fixture sets blank dates and texts; this record gets its own.
    auto full =
        std::make_shared<EnterpriseJobMapLocationModel>(LocationModel::MapLocation{.id = 9});
    // With contacts and bookings set but empty, the data section is the only one expected.
    full->contacts.set({});
    full->resourceBookings.set({});
    full->enterpriseJobGroup.set(QStringLiteral("Roading"));
    full->enterpriseJobType.set(QStringLiteral("Reseal"));
    full->enterpriseJobSubType.set(QStringLiteral("Chip seal"));
    full->name.set(QStringLiteral("Kent Tce reseal"));
    // The description makes an Html row with its text unchanged, although no attribute type says
    // so. The name and the other fields make plain rows.
    full->description.set(QStringLiteral("<img src=x onerror=alert(1)>Two lanes"));
    full->expiryDate.set(DateTime::utc(2024, 3, 1));
    // The 250 milliseconds and 7 microseconds come out as .250007. Without microseconds the text
    // has three decimals, as in the other two dates, and only UTC dates end in Z.
    full->issuedDate.set(DateTime::utc(2023, 11, 5, 21, 30, 0, 250, 7));
    full->surrenderedDate.set(DateTime::local(2025, 1, 2, 8, 15));
    EXPECT_EQ(describeAll(openPage<EnterpriseJobDetailsRootContainer>(full)->sectionList()),
              (QStringList{"General:Job Data[Default]", "  Plain Name: = Kent Tce reseal",
                           "  Html Description: = <img src=x onerror=alert(1)>Two lanes",
                           "  Plain Group: = Roading", "  Plain Type: = Reseal",
                           "  Plain Sub Type: = Chip seal",
                           "  Plain Expiry date: = 2024-03-01 00:00:00.000Z",
                           "  Plain Issue date: = 2023-11-05 21:30:00.250007Z",
                           "  Plain Surrendered date: = 2025-01-02 08:15:00.000"}));
    // The fixture's blank texts and dates leave no rows behind, so only the two fields set above
    // remain.
    EXPECT_EQ(describeAll(openPage<EnterpriseJobDetailsRootContainer>(job)->sectionList()),
              (QStringList{"General:Job Data[Default]", "  Plain Group: = Roading",
                           "  Plain Type: = Reseal"}));
}

TEST_F(LinkedRecordPanelTest, ARecordWithNothingGivesAnEmptyBody) {
    auto record = registerRecord();
    // Clears the three fields a register page falls back on when there are no attributes. No
    // section is left then, not even an empty one with a heading.
    record->registerGroup.set(QString());
    record->registerType.set(QString());
    record->registerSubType.set(QString());
    EXPECT_TRUE(openPage<RegisterDetailsRootContainer>(record)->sectionList().isEmpty());
    // A record whose load never ran shows the same, rather than failing.
    auto unloaded = std::make_shared<RegisterMapLocationModel>(LocationModel::MapLocation{.id = 3});
    const auto page = openPage<RegisterDetailsRootContainer>(unloaded);
    EXPECT_TRUE(page->sectionList().isEmpty());
    // With no type to show, the title is an empty text and buildTitle still returns a title
    // object.
    EXPECT_EQ(page->buildTitle()->title(), QString());
}

// The two parts are joined by " - ". An empty sub type takes the separator with it, so the title
// is "Reseal" and not "Reseal - ".
TEST_F(LinkedRecordPanelTest, TitleIsTheTypeAndTheSubTypeWhenThereIsOne) {
    auto withSubType = registerRecord();
    fillRegister(*withSubType);
    EXPECT_EQ(openPage<RegisterDetailsRootContainer>(withSubType)->buildTitle()->title(),
              QStringLiteral("Consent - Take"));
    auto withoutSubType = enterpriseJob();
    withoutSubType->enterpriseJobType.set(QStringLiteral("Reseal"));
    withoutSubType->enterpriseJobSubType.set(QString());
    EXPECT_EQ(openPage<EnterpriseJobDetailsRootContainer>(withoutSubType)->buildTitle()->title(),
              QStringLiteral("Reseal"));
}

TEST_F(LinkedRecordPanelTest, ContactRowsWithTheirBlankSeparators) {
    // The three contacts cover a full one, one with no name, and one with a name only. Missing
    // lists (nullopt) and empty ones are mixed so that both are seen to give the same empty row.
    auto record = registerRecord(
        {attribute("Permit", "WGN-2041")},
        {contact("Ada Pennick", "Owner", std::vector<const char*>{"021 555 0142", "04 555 0199"},
                 std::vector<const char*>{"ada@example.nz"}),
         contact("", "", std::nullopt, std::vector<const char*>{}),
         contact("Ben Cole", "", std::vector<const char*>{}, std::nullopt)});
    fillRegister(*record);
    const auto page = openPage<RegisterDetailsRootContainer>(record);
    // Stops the test before index 1 is read if the contacts section is missing. The data section
    // comes first.
    ASSERT_EQ(page->sectionList().size(), 2);
    // Name, phone and email rows stay even when empty, but the type row goes. A blank row stands
    // between contacts and not after the last, so the rows number 4 + 1 + 3 + 1 + 3 = 12.
    EXPECT_EQ(
        describeAll({page->sectionList()[1]}),
        (QStringList{"Other:Linked/Related Contacts[Default]", "  Plain Full Name : = Ada Pennick",
                     "  Plain Type : = Owner", "  PhoneList Phone : = 021 555 0142|04 555 0199",
                     "  EmailList Email : = ada@example.nz",
                     "  Plain  = ", "  Plain Full Name : = ", "  PhoneList Phone : = ",
                     "  EmailList Email : = ", "  Plain  = ", "  Plain Full Name : = Ben Cole",
                     "  PhoneList Phone : = ", "  EmailList Email : = "}));
    EXPECT_EQ(page->sectionList()[1]->sectionLabel().label(),
              QStringLiteral("Linked/Related Contacts"));
}

TEST_F(LinkedRecordPanelTest, CopiesAndRotatedPagesKeepTheirKind) {
    auto record = registerRecord({attribute("Permit", "WGN-2041")});
    fillRegister(*record);
    const auto page = openPage<RegisterDetailsRootContainer>(record);
    // The cast fails if clone returns a more general page, so it checks the kind as well as giving
    // access to the record.
    const auto copy = std::dynamic_pointer_cast<RegisterDetailsRootContainer>(page->clone());
    ASSERT_NE(copy, nullptr);
    // The clone owns a separate record with equal values, so a change to one does not reach the
    // other.
    EXPECT_NE(copy->sharedLocation(), page->sharedLocation());
    EXPECT_EQ(copy->record().registerType.get(), QStringLiteral("Consent"));
    EXPECT_TRUE(page->actionButtons().isEmpty());

    const auto rotated = page->createRotatedDrawerRootContainer(context_, drawer_);
    ASSERT_NE(std::dynamic_pointer_cast<RegisterDetailsRootContainer>(rotated), nullptr);
    // Unlike the clone, the rotated page keeps the very same record object. The static cast relies
    // on the dynamic one just checked.
    EXPECT_EQ(std::static_pointer_cast<RegisterDetailsRootContainer>(rotated)->sharedLocation(),
              page->sharedLocation());
    auto job = enterpriseJob();
    const auto jobPage = openPage<EnterpriseJobDetailsRootContainer>(job);
    // Covers the other page type and the other direction, from the drawer to a window.
    EXPECT_NE(std::dynamic_pointer_cast<EnterpriseJobDetailsRootContainer>(
                  jobPage->createRotatedWindowRootContainer(context_, window_)),
              nullptr);
}

}  // namespace
}  // namespace tarnwell::testing
