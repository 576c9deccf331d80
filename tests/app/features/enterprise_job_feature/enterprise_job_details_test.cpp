// An enterprise job's details, contacts and bookings loaded for its map location from the live
// tables of a real encrypted file.
#include <QStringList>
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/data/datasource/remote/rest_client_fixture.h"
#include "core/domain/entities/entity.h"
#include "core/error/state_error.h"
#include "features/contact/domain/models/contact_with_type_model.h"
#include "features/enterprise_job_feature/enterprise_job/domain/models/enterprise_job_map_location_model.h"
#include "features/job_resource_booking/domain/models/job_resource_booking_model.h"
#include "features/reference_data/reference_data_fixture.h"
#include "service_locator_functions.h"
#include "support/fake_crash_reporter.h"

namespace tarnwell::testing {

namespace enterprise_job_details_cases {

// The instance whose rows the model must find. Rows under kOther reuse some of its ids, so a read
// that ignored the instance would return the wrong names.
constexpr std::int64_t kErp = ReferenceDataTest::kErpInstance;
constexpr std::int64_t kOther = ReferenceDataTest::kOtherErpInstance;

// A list with one entry, the shape a contact's e-mail column needs to be read; contact() uses it
// unless told otherwise.
const char* const kGoodEmails =
    R"([{"email_Id": 1, "email": "a@example.org", "default": true,
        "lastModifiedOn": "2025-01-01T00:00:00Z"}])";

class EnterpriseJobDetailsTest : public ReferenceDataTest {
protected:
    void SetUp() override {
        ReferenceDataTest::SetUp();
        emptyTables({"enterprise_job_schema", "enterprise_job_group_schema",
                     "enterprise_job_type_schema", "enterprise_job_sub_type_schema",
                     "enterprise_job_contact_schema", "enterprise_job_location_schema",
                     "job_resource_booking_schema", "contact_schema"});
        // Built on first request, through this fixture's tokens_, so it may be asked for only
        // while the fixture lives. The loads below are checked against the rows written to the
        // tables, not against any reply.
        sl().registerLazySingleton<RestApi<Entity>>([this] {
            return std::make_shared<RestApi<Entity>>(tokens_,
                                                     QStringLiteral("http://127.0.0.1:1/api/"));
        });
        injectEnterpriseJobServiceLocator();
        // Comes after the tables are emptied, as the sample's fixed ids rely on a clean start.
        writeSample();
    }

    static void run(const QString& sql, SqlArguments arguments = {}) {
        // Waits for the statement to end, so the rows are in place before the next line runs.
        finish(db().execute(sql, std::move(arguments)));
    }
    // Serves the group, type and sub type tables, which share these columns. The table's name
    // cannot be a bound argument, so it is put into the text; the name is an SqlValue so that it
    // can be NULL.
    static void nameRow(const char* table, std::int64_t erp, std::int64_t id, SqlValue name) {
        run(QStringLiteral("INSERT INTO \"%1\" (erp_instance_id, id, is_active, name) "
                           "VALUES (?, ?, 1, ?)")
                .arg(QString::fromLatin1(table)),
            {SqlValue(erp), SqlValue(id), std::move(name)});
    }
    // Group, type and sub type are SqlValues so that a job can lack them. The description and the
    // issued date are the same for each job, which lets the load test check them once for all its
    // cases; 1709632800 is 10:00 UTC on 5 March 2024. The expiry date is left out and so stays
    // NULL.
    static void job(std::int64_t erp, std::int64_t id, bool active, SqlValue group, SqlValue type,
                    SqlValue subType, const char* name) {
        run(QStringLiteral(
                "INSERT INTO enterprise_job_schema (erp_instance_id, id, is_active, "
                "enterprise_job_group_id, enterprise_job_type_id, enterprise_job_sub_type_id, "
                "name, description, issued_date) VALUES (?, ?, ?, ?, ?, ?, ?, 'Why', 1709632800)"),
            {SqlValue(erp), SqlValue(id), SqlValue(std::int64_t{active}), std::move(group),
             std::move(type), std::move(subType), SqlValue(QString::fromLatin1(name))});
    }
    // One insert for both link tables, which differ in the target column and in contact_type, a
    // column only the contact link has.
    static void link(const char* table, const char* column, std::int64_t erp, std::int64_t id,
                     bool active, std::int64_t jobId, std::int64_t target,
                     const char* contactType = nullptr) {
        // QLatin1String compares the characters; comparing the two pointers would not.
        const bool contact = QLatin1String(column) == QLatin1String("contact_id");
        SqlArguments arguments{SqlValue(erp), SqlValue(id), SqlValue(std::int64_t{active}),
                               SqlValue(jobId), SqlValue(target)};
        // The arguments must match the placeholders below: five for a location link, six for a
        // contact link. A missing contact type still takes its place, as NULL.
        if (contact) {
            arguments.push_back(contactType ? SqlValue(QString::fromLatin1(contactType))
                                            : SqlValue());
        }
        // For a contact link the columns end in "contact_id, contact_type" and the values have a
        // sixth placeholder; for a location link both extra pieces are empty.
        run(QStringLiteral("INSERT INTO \"%1\" (erp_instance_id, id, is_active, "
                           "enterprise_job_id, %2%3) VALUES (?, ?, ?, ?, ?%4)")
                .arg(QString::fromLatin1(table), QString::fromLatin1(column),
                     contact ? QStringLiteral(", contact_type") : QString(),
                     contact ? QStringLiteral(", ?") : QString()),
            std::move(arguments));
    }
    static void jobLink(std::int64_t erp, std::int64_t id, bool active, std::int64_t jobId) {
        // The location is fixed at 401, the id that modelFor() gives the map location; the tests
        // tell links apart by their own id.
        link("enterprise_job_location_schema", "location_id", erp, id, active, jobId, 401);
    }
    static void contactLink(std::int64_t erp, std::int64_t id, bool active, std::int64_t jobId,
                            std::int64_t contactId, const char* type) {
        link("enterprise_job_contact_schema", "contact_id", erp, id, active, jobId, contactId,
             type);
    }
    static void contact(std::int64_t erp, std::int64_t id, bool active, const char* name,
                        const char* emails = kGoodEmails) {
        run(QStringLiteral("INSERT INTO contact_schema (erp_instance_id, id, is_active, "
                           "full_name, phone_number, email_address) VALUES (?, ?, ?, ?, NULL, ?)"),
            {SqlValue(erp), SqlValue(id), SqlValue(std::int64_t{active}),
             SqlValue(QString::fromLatin1(name)), SqlValue(QString::fromLatin1(emails))});
    }
    static void booking(std::int64_t erp, std::int64_t id, bool active, std::int64_t jobId,
                        SqlValue completed, SqlValue dueBy) {
        // The booking's text is made from its id, such as b903 for 903, so that a list of texts
        // shows which rows were read and in what order.
        run(QStringLiteral("INSERT INTO job_resource_booking_schema (erp_instance_id, id, "
                           "is_active, enterprise_job_id, booking, completed_date, due_by_date) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {SqlValue(erp), SqlValue(id), SqlValue(std::int64_t{active}), SqlValue(jobId),
             SqlValue(QStringLiteral("b%1").arg(id)), std::move(completed), std::move(dueBy)});
    }

    // Instance 7 with jobs 100 (all names), 101 (inactive, through an inactive link, its group
    // absent, its type's name NULL, no sub type) and 102 (a contact whose e-mail list is an
    // object); instance 8 with the same ids under other names, and a link 503 of its own.
    static void writeSample() {
        // A default SqlValue is bound as NULL.
        const SqlValue none;
        nameRow("enterprise_job_group_schema", kErp, 1, SqlValue(QStringLiteral("Consents")));
        // Has the same id as the group above, so looking a group up by id alone could return this
        // name.
        nameRow("enterprise_job_group_schema", kOther, 1, SqlValue(QStringLiteral("Other group")));
        nameRow("enterprise_job_type_schema", kErp, 11, SqlValue(QStringLiteral("Land use")));
        nameRow("enterprise_job_type_schema", kErp, 14, none);
        nameRow("enterprise_job_sub_type_schema", kErp, 21, SqlValue(QStringLiteral("Earthworks")));
        const SqlValue group(std::int64_t{1});
        job(kErp, 100, true, group, SqlValue(std::int64_t{11}), SqlValue(std::int64_t{21}),
            "Culvert");
        job(kErp, 101, false, SqlValue(std::int64_t{99}), SqlValue(std::int64_t{14}), none,
            "Old drain");
        job(kErp, 102, true, group, none, none, "Bore");
        job(kOther, 100, true, group, none, none, "Other instance's job");
        // Has no counterpart in instance 7. The other instance's link 500 leads here, so following
        // a link by id alone could open this job.
        job(kOther, 103, true, group, none, none, "Only in the other instance");
        jobLink(kErp, 500, true, 100);
        jobLink(kErp, 501, false, 101);
        jobLink(kErp, 502, true, 102);
        jobLink(kOther, 500, true, 103);
        jobLink(kOther, 503, true, 100);

        contact(kErp, 300, true, "Aroha");
        contact(kErp, 301, false, "Ben");
        contact(kErp, 302, true, "Chloe", R"({"email": "not a list"})");
        contact(kErp, 303, true, "Daniel");
        contact(kOther, 300, true, "Other Aroha");
        // Contact 300 is linked to job 100 twice, with different types, and must be listed once
        // for each link.
        contactLink(kErp, 1, true, 100, 300, "Owner");
        contactLink(kErp, 2, true, 100, 301, "Agent");
        contactLink(kErp, 3, true, 100, 300, "Contractor");
        contactLink(kErp, 4, false, 100, 303, nullptr);
        // Points at a job and a contact that exist in instance 7 too, so its type would show up if
        // links were read across instances.
        contactLink(kOther, 5, true, 100, 303, "Other link");
        contactLink(kErp, 6, true, 102, 303, "Occupier");
        // Contact 302 is the one with the unreadable e-mail list, next to the sound contact 303 on
        // the same job.
        contactLink(kErp, 7, true, 102, 302, "Owner");

        // The columns hold whole seconds, hence the division: day(3, 3) is midnight UTC on 3 March
        // 2024, or 1709424000.
        const auto day = [](int month, int dayOfMonth) {
            return SqlValue(static_cast<std::int64_t>(
                DateTime::utc(2024, month, dayOfMonth).millisecondsSinceEpoch() / 1000));
        };
        // The expected order for job 100 is 903, 900, 902, 901: the later completion first, then
        // the open booking with a due date, then the one with no dates. The early due date of 903
        // does not move it. Bookings 904 and 905 have the latest completion, so either would come
        // first if inactive rows or the other instance's rows were let in.
        booking(kErp, 900, true, 100, day(3, 3), none);
        booking(kErp, 901, true, 100, none, none);
        booking(kErp, 902, true, 100, none, day(4, 1));
        booking(kErp, 903, true, 100, day(3, 5), day(1, 1));
        booking(kErp, 904, false, 100, day(3, 9), none);
        booking(kOther, 905, true, 100, day(3, 9), none);
        booking(kErp, 906, true, 102, none, none);
    }

    static std::shared_ptr<EnterpriseJobMapLocationModel> modelFor(std::int64_t linkId) {
        EnterpriseJobMapLocationModel::MapLocation location;
        location.id = 401;
        // The link's id travels in sourceId; the model takes it from there to find its job.
        location.sourceId = linkId;
        location.colour = QStringLiteral("#2E7D32");
        location.lat = -41.2;
        return std::make_shared<EnterpriseJobMapLocationModel>(location);
    }

    std::shared_ptr<FakeTokenUseCase> tokens_ = std::make_shared<FakeTokenUseCase>();
};

// Needs a loaded model, because get() on a field not yet set throws. A link without a type leaves
// nothing after the colon, as in "Daniel:".
QStringList contactsOf(const EnterpriseJobMapLocationModel& model) {
    QStringList found;
    for (const ContactWithTypeModel& contact : model.contacts.get()) {
        found << contact.fullName + QLatin1Char(':') + contact.contactType;
    }
    // The reads promise no order.
    found.sort();
    return found;
}

// Left unsorted, unlike the contacts, because the order is part of what is tested.
QStringList bookingsOf(const EnterpriseJobMapLocationModel& model) {
    QStringList found;
    for (const JobResourceBookingModel& booking : model.resourceBookings.get()) {
        // Dereferenced without a check: the sample gives each booking a text.
        found << *booking.booking;
    }
    return found;
}

TEST_F(EnterpriseJobDetailsTest, TheLoadReadsTheJobItsContactsAndItsActiveBookingsInOrder) {
    struct Case {
        const char* name;
        std::int64_t link;
        std::int64_t job;
        // Name, group, type and sub type joined by bars, with nothing between the bars for a
        // missing one, so "Old drain|||" lacks all but the name.
        const char* names;
        QStringList contacts;
        QStringList bookings;
        // How many crash reports the load should make.
        std::size_t reports;
    };
    const Case cases[] = {
        {"every name present",
         500,
         100,
         "Culvert|Consents|Land use|Earthworks",
         // Inactive contacts and links listed, another instance's link not; a contact linked
         // twice comes twice with each link's type.
         {"Aroha:Contractor", "Aroha:Owner", "Ben:Agent", "Daniel:"},
         {"b903", "b900", "b902", "b901"},
         0},
        {"inactive job through an inactive link, names missing",
         501,
         101,
         "Old drain|||",
         {},
         {},
         0},
        {"a contact's e-mail list is an object", 502, 102, "Bore|Consents||", {}, {"b906"}, 1},
    };
    for (const Case& opened : cases) {
        SCOPED_TRACE(opened.name);
        // Created before the load and anew for each case, so the count covers that load alone.
        FakeCrashReporter reporter;
        const auto model = modelFor(opened.link);
        finish(model->loadEnterpriseJobData());
        EXPECT_EQ(model->enterpriseJobId.get(), opened.job);
        // The name may be absent and needs a fallback, whereas the other three are plain strings
        // that are empty when nothing was found.
        const QStringList names{model->name.get().value_or(QString()),
                                model->enterpriseJobGroup.get(), model->enterpriseJobType.get(),
                                model->enterpriseJobSubType.get()};
        EXPECT_EQ(names.join(QLatin1Char('|')), QString::fromLatin1(opened.names));
        EXPECT_EQ(model->description.get(), QStringLiteral("Why"));
        ASSERT_TRUE(model->issuedDate.get().has_value());
        EXPECT_EQ(model->issuedDate.get()->toUtc(), DateTime::utc(2024, 3, 5, 10));
        EXPECT_EQ(model->expiryDate.get(), std::nullopt);
        // In the third case one unreadable e-mail list empties the whole list, Daniel included.
        // The load makes one report and still goes on to the bookings.
        EXPECT_EQ(contactsOf(*model), opened.contacts);
        EXPECT_EQ(bookingsOf(*model), opened.bookings);
        EXPECT_EQ(reporter.reports.size(), opened.reports);
    }
}

TEST_F(EnterpriseJobDetailsTest, NoJobForTheLinkEndsTheLoadBeforeContactsAndBookings) {
    // 504 is no link at all; 503 is a link of the other instance only, whose enterprise job id
    // names a job of this instance.
    for (const std::int64_t linkId : {std::int64_t{504}, std::int64_t{503}}) {
        SCOPED_TRACE(linkId);
        const auto model = modelFor(linkId);
        // The failure reaches the caller, and the checks below show that no field was filled
        // before it.
        EXPECT_THROW(finish(model->loadEnterpriseJobData()), StateError);
        EXPECT_FALSE(model->enterpriseJobId.isSet());
        EXPECT_FALSE(model->name.isSet());
        EXPECT_FALSE(model->contacts.isSet());
        EXPECT_FALSE(model->resourceBookings.isSet());
        // A field that was never set throws on reading, so a page cannot mistake a failed load for
        // a job without a group.
        EXPECT_THROW((void)model->enterpriseJobGroup.get(), StateError);
    }
}

TEST_F(EnterpriseJobDetailsTest, TheModelTakesTheMapLocationAndBlanksTheRest) {
    // No load here: the values below come from the constructor alone.
    const auto model = modelFor(500);
    EXPECT_EQ(model->id, 401);
    EXPECT_EQ(model->locationId, 401);
    EXPECT_EQ(model->enterpriseJobLocationId, 500);
    EXPECT_EQ(model->colour, QStringLiteral("#2E7D32"));
    EXPECT_EQ(model->lat, -41.2);
    EXPECT_EQ(model->locationTypeId, 0);
    EXPECT_TRUE(model->isActive);
    EXPECT_EQ(model->label, QString());
    // The link's id 500 has moved to enterpriseJobLocationId, and the model's own sourceId does
    // not repeat it.
    EXPECT_EQ(model->sourceId, 0);
    EXPECT_EQ(model->openDate, std::nullopt);
    EXPECT_EQ(model->locationTypeName, LocationModel::kUnknownLocationType);
}

TEST_F(EnterpriseJobDetailsTest, AStoredSurveyTextThatDoesNotReadFailsTheLoad) {
    // Booking 906 is the one active booking of job 102, which link 502 opens. An object where a
    // list belongs makes its surveys unreadable.
    run(QStringLiteral("UPDATE job_resource_booking_schema SET surveys = '{}' WHERE id = 906"));
    const auto model = modelFor(502);
    // Unlike an unreadable e-mail list, which is reported and passed over, unreadable surveys end
    // the load with an exception.
    EXPECT_ANY_THROW(finish(model->loadEnterpriseJobData()));
    // Contacts are set before the bookings are read, so they remain when the bookings fail, and a
    // caller that catches the exception holds a partly filled model.
    EXPECT_TRUE(model->contacts.isSet());
    EXPECT_FALSE(model->resourceBookings.isSet());
}

}  // namespace enterprise_job_details_cases

}  // namespace tarnwell::testing
