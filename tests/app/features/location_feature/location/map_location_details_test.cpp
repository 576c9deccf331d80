// A tapped map location loaded into the record its details panel shows: a plain location, a
// register record with its register, contacts and bookings, or an enterprise job, from the live
// tables of a real encrypted file.
#include <QStringList>
#include <memory>
#include <stdexcept>

#include "core/data/datasource/remote/rest_api.h"
#include "core/data/datasource/remote/rest_client_fixture.h"
#include "core/domain/entities/entity.h"
#include "core/error/state_error.h"
#include "features/contact/domain/models/contact_with_type_model.h"
#include "features/enterprise_job_feature/enterprise_job/domain/models/enterprise_job_map_location_model.h"
#include "features/job_resource_booking/domain/models/job_resource_booking_model.h"
#include "features/location_feature/location/data/location_business_data_service.h"
#include "features/reference_data/reference_data_fixture.h"
#include "features/register_feature/register/domain/models/register_map_location_model.h"
#include "service_locator_functions.h"
#include "support/fake_crash_reporter.h"

namespace tarnwell::testing {

namespace map_location_details_cases {

constexpr std::int64_t kErp = ReferenceDataTest::kErpInstance;
constexpr std::int64_t kOther = ReferenceDataTest::kOtherErpInstance;

// Every contact gets this readable list, so the phone list alone decides whether a contact reads.
const char* const kEmails = R"([{"email_Id": 1, "email": "a@example.org", "default": true,
                                  "lastModifiedOn": "2025-01-01T00:00:00Z"}])";
const char* const kPhones = R"([{"phone_Id": 1, "phoneNumber": "021 555 0101", "default": true,
                                  "lastModifiedOn": "2025-01-01T00:00:00Z"}])";

class MapLocationDetailsTest : public ReferenceDataTest {
protected:
    // The order matters: the base set-up, then empty tables, then the services, and the rows last.
    // What the tests find is therefore what writeLocations() and writeRegisters() put there.
    void SetUp() override {
        ReferenceDataTest::SetUp();
        emptyTables({"location_schema", "location_type_schema", "location_attribute_schema",
                     "location_type_attribute_schema", "register_schema", "register_group_schema",
                     "register_type_schema", "register_sub_type_schema", "register_contact_schema",
                     "register_location_schema", "contact_schema", "job_resource_booking_schema",
                     "enterprise_job_schema", "enterprise_job_location_schema",
                     "enterprise_job_contact_schema"});
        // Registered lazily, so it is made when first asked for, and aimed at the local machine:
        // the tests read local tables and expect nothing from a server.
        sl().registerLazySingleton<RestApi<Entity>>([this] {
            return std::make_shared<RestApi<Entity>>(tokens_,
                                                     QStringLiteral("http://127.0.0.1:1/api/"));
        });
        // loadAttributes() takes no services as arguments, so the models must get theirs from the
        // locator; these calls are what fill it.
        injectLocationServiceLocator();
        injectLocationTypeServiceLocator();
        injectLocationAttributeServiceLocator();
        injectRegisterServiceLocator();
        injectEnterpriseJobServiceLocator();
        writeLocations();
        writeRegisters();
    }

    static void run(const QString& sql, SqlArguments arguments = {}) {
        finish(db().execute(sql, std::move(arguments)));
    }
    // A null pointer becomes SQL NULL, not an empty text, which is how a type without a name and a
    // contact without phones are written.
    static SqlValue text(const char* value) {
        return value ? SqlValue(QString::fromLatin1(value)) : SqlValue();
    }
    static SqlValue number(std::optional<std::int64_t> value) {
        return value ? SqlValue(*value) : SqlValue();
    }
    // Date columns hold whole seconds since the epoch: day(3, 5) is 1709596800, midnight UTC on 5
    // March 2024.
    static SqlValue day(int month, int dayOfMonth) {
        return SqlValue(static_cast<std::int64_t>(
            DateTime::utc(2024, month, dayOfMonth).millisecondsSinceEpoch() / 1000));
    }

    // Types 1 (plain), 2 (register records), 3 (enterprise jobs) and 4 (the register entity
    // type in lower case); locations 10 to 15 of them, 15 inactive; attributes of 10 and 14.
    static void writeLocations() {
        const auto type = [](std::int64_t id, const char* name, const char* entity) {
            // Every text set, as the server's records have them.
            run(QStringLiteral("INSERT INTO location_type_schema (erp_instance_id, id, is_active, "
                               "name, entity_type, default_colour, default_icon, geometry_type, "
                               "type) VALUES (?, ?, 1, ?, ?, '#1565C0', 'solidDog', "
                               "'Point (Single)', 'Point')"),
                {SqlValue(kErp), SqlValue(id), text(name), text(entity)});
        };
        // The entity type helps decide which record a tap opens. Type 4 differs from type 2 in
        // letter case alone, to show that the comparison is exact.
        type(1, "Reserve", "Location");
        type(2, "Dog registration site", "RegisterRecordLocation");
        type(3, "Consent area", "JobLocation");
        type(4, "Oddly cased", "registerrecordlocation");
        // source is the id of a link row and not of a register or job. The label and colour are
        // set so that the tests can tell which of the two a linked record keeps.
        const auto location = [](std::int64_t id, std::int64_t type,
                                 std::optional<std::int64_t> source, bool active = true) {
            run(QStringLiteral(
                    "INSERT INTO location_schema (erp_instance_id, id, is_active, geometry, lat, "
                    "long, location_type_id, source_id, colour, label) "
                    "VALUES (?, ?, ?, '{}', -41.2, 174.7, ?, ?, '#2E7D32', 'Kept')"),
                {SqlValue(kErp), SqlValue(id), SqlValue(std::int64_t{active}), SqlValue(type),
                 number(source)});
        };
        // Source 600 is a register_location_schema id, and 500 an enterprise_job_location_schema
        // id. Location 11 has the register type but no source, while 13 and 14 have source 600 but
        // not the register type, so each of the three misses one of the two conditions.
        location(10, 2, 600);
        location(11, 2, std::nullopt);
        location(12, 3, 500);
        location(13, 4, 600);
        location(14, 1, 600);
        location(15, 1, std::nullopt, false);
        // Types 1 and 2 both name definition 100 Ranger. Together with the attribute rows below,
        // locations 14 and 10 each read as Ranger=Mere, while 11, also of type 2, has no attribute
        // row and reads as empty.
        for (const std::int64_t type : {1, 2}) {
            run(QStringLiteral("INSERT INTO location_type_attribute_schema (erp_instance_id, id, "
                               "is_active, location_type_id, value_type_definition_id, "
                               "display_order, type, name) VALUES (?, ?, 1, ?, 100, 1, 'Text', "
                               "'Ranger')"),
                {SqlValue(kErp), SqlValue(type), SqlValue(type)});
        }
        for (const std::int64_t location : {10, 14}) {
            run(QStringLiteral("INSERT INTO location_attribute_schema (erp_instance_id, id, "
                               "is_active, location_id, value_type_definition_id, value) "
                               "VALUES (?, ?, 1, ?, 100, 'Mere')"),
                {SqlValue(kErp), SqlValue(location), SqlValue(location)});
        }
        run(QStringLiteral("INSERT INTO enterprise_job_schema (erp_instance_id, id, is_active, "
                           "enterprise_job_group_id, name) VALUES (?, 900, 1, 1, 'Culvert')"),
            {SqlValue(kErp)});
        // Closes the chain for location 12: its source id 500 is this link, which leads to job
        // 900.
        run(QStringLiteral(
                "INSERT INTO enterprise_job_location_schema (erp_instance_id, id, "
                "is_active, enterprise_job_id, location_id) VALUES (?, 500, 1, 900, 12)"),
            {SqlValue(kErp)});
    }

    // A table name can't be bound as an argument, so it is formatted into the quoted identifier;
    // the callers pass fixed names.
    static void nameRow(const char* table, std::int64_t erp, std::int64_t id, const char* name) {
        run(QStringLiteral("INSERT INTO \"%1\" (erp_instance_id, id, is_active, name) "
                           "VALUES (?, ?, 1, ?)")
                .arg(QString::fromLatin1(table)),
            {SqlValue(erp), SqlValue(id), text(name)});
    }
    static void registerRow(std::int64_t erp, std::int64_t id, bool active, std::int64_t group,
                            std::optional<std::int64_t> type, std::optional<std::int64_t> subType,
                            const char* name) {
        // No expiry or surrender date is written, so both must read as nullopt. The issued date
        // 1709632800 is 10:00 UTC on 5 March 2024.
        run(QStringLiteral("INSERT INTO register_schema (erp_instance_id, id, is_active, "
                           "register_group_id, register_type_id, register_sub_type_id, name, "
                           "description, issued_date) VALUES (?, ?, ?, ?, ?, ?, ?, 'Kennel', "
                           "1709632800)"),
            {SqlValue(erp), SqlValue(id), SqlValue(std::int64_t{active}), SqlValue(group),
             number(type), number(subType), text(name)});
    }
    // All links lead to location 10; what varies is the register, and the link's id is what a
    // location's sourceId refers to.
    static void link(std::int64_t erp, std::int64_t id, bool active, std::int64_t registerId) {
        run(QStringLiteral("INSERT INTO register_location_schema (erp_instance_id, id, "
                           "is_active, register_id, location_id) VALUES (?, ?, ?, ?, 10)"),
            {SqlValue(erp), SqlValue(id), SqlValue(std::int64_t{active}), SqlValue(registerId)});
    }
    static void contact(std::int64_t erp, std::int64_t id, bool active, const char* name,
                        const char* phones) {
        run(QStringLiteral("INSERT INTO contact_schema (erp_instance_id, id, is_active, "
                           "full_name, phone_number, email_address) VALUES (?, ?, ?, ?, ?, ?)"),
            {SqlValue(erp), SqlValue(id), SqlValue(std::int64_t{active}), text(name), text(phones),
             text(kEmails)});
    }
    static void contactLink(std::int64_t erp, std::int64_t id, bool active, std::int64_t registerId,
                            std::int64_t contactId, const char* type) {
        run(QStringLiteral("INSERT INTO register_contact_schema (erp_instance_id, id, is_active, "
                           "register_id, contact_id, contact_type) VALUES (?, ?, ?, ?, ?, ?)"),
            {SqlValue(erp), SqlValue(id), SqlValue(std::int64_t{active}), SqlValue(registerId),
             SqlValue(contactId), text(type)});
    }
    // The booking text is made from the id, b900 for 900, so that an expected list names its rows.
    static void booking(std::int64_t erp, std::int64_t id, bool active, std::int64_t registerId,
                        SqlValue completed, SqlValue dueBy) {
        run(QStringLiteral("INSERT INTO job_resource_booking_schema (erp_instance_id, id, "
                           "is_active, register_id, booking, completed_date, due_by_date) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {SqlValue(erp), SqlValue(id), SqlValue(std::int64_t{active}), SqlValue(registerId),
             SqlValue(QStringLiteral("b%1").arg(id)), std::move(completed), std::move(dueBy)});
    }

    // Instance 7: register 200 with every name, through link 600; 201 inactive through an
    // inactive link, its group only in instance 8 and its type without a name; 202 whose
    // contact's phone list is not JSON. Instance 8: a register 200 of its own, a link 600 to
    // register 202 of instance 7 and a link 603 to register 200.
    static void writeRegisters() {
        nameRow("register_group_schema", kErp, 1, "Dogs");
        // Group 2 exists in instance 8 alone. Register 201 of instance 7 refers to it, so its
        // group must read as empty and not as Other group.
        nameRow("register_group_schema", kOther, 2, "Other group");
        nameRow("register_type_schema", kErp, 11, "Dog licence");
        nameRow("register_type_schema", kErp, 14, nullptr);
        nameRow("register_sub_type_schema", kErp, 21, "Working dog");
        registerRow(kErp, 200, true, 1, 11, 21, "Rex");
        registerRow(kErp, 201, false, 2, 14, std::nullopt, "Old licence");
        registerRow(kErp, 202, true, 1, std::nullopt, std::nullopt, "Bore");
        registerRow(kOther, 200, true, 2, std::nullopt, std::nullopt, "Other instance's");
        // Two links have the id 600. One found by id without the instance could lead to register
        // 202 instead of 200.
        link(kOther, 600, true, 202);
        link(kErp, 600, true, 200);
        link(kErp, 601, false, 201);
        link(kErp, 602, true, 202);
        link(kOther, 603, true, 200);

        // Each phone list covers one case: missing for Aroha, readable for Ben, broken for Chloe.
        // Ben is inactive as well, and is still listed.
        contact(kErp, 300, true, "Aroha", nullptr);
        contact(kErp, 301, false, "Ben", kPhones);
        contact(kErp, 302, true, "Chloe", "not json");
        contact(kOther, 300, true, "Other Aroha", nullptr);
        contactLink(kErp, 1, true, 200, 300, "Owner");
        contactLink(kErp, 2, false, 200, 301, "Agent");
        contactLink(kErp, 3, true, 200, 300, "Contractor");
        contactLink(kOther, 4, true, 200, 300, "Other link");
        // Register 202 has two contacts, and Chloe's broken phone list costs it both: the expected
        // list is empty, without Aroha.
        contactLink(kErp, 5, true, 202, 302, "Owner");
        contactLink(kErp, 6, true, 202, 300, nullptr);

        const SqlValue none;
        // Completed bookings come first, latest completion first: 901 (5 March) before 900 (3
        // March). The open ones follow by due date, 903 (1 February) before 902 (1 April), and 904
        // without a due date is last.
        booking(kErp, 900, true, 200, day(3, 3), none);
        booking(kErp, 901, true, 200, day(3, 5), day(1, 1));
        booking(kErp, 902, true, 200, none, day(4, 1));
        booking(kErp, 903, true, 200, none, day(2, 1));
        booking(kErp, 904, true, 200, none, none);
        // Completed on 9 March, this row and the next would lead the list of register 200 if the
        // inactive one or the other instance's were let through.
        booking(kErp, 905, false, 200, day(3, 9), none);
        booking(kOther, 906, true, 200, day(3, 9), none);
        booking(kErp, 907, true, 202, none, none);
    }

    static MapLocationModel mapLocation(std::int64_t id) {
        const auto service = sl().get<LocationBusinessDataService>();
        std::vector<MapLocationModel> found = finish(service->getLocationsById({id}));
        // EXPECT and not ASSERT, since a fatal gtest assertion needs a function returning void. An
        // empty default is returned after a failure, because front() on an empty vector is
        // undefined.
        EXPECT_EQ(found.size(), 1u) << id;
        return found.empty() ? MapLocationModel() : found.front();
    }
    // The result is a record of the kind that fits, or null when the location is gone or inactive.
    static std::shared_ptr<LocationModel> opened(const MapLocationModel& location) {
        return finish(location.loadAttributes());
    }
    // Starts from location 10, whose type is the register one, and swaps its source id, so one
    // location can be opened through any link. The cast gives null when another kind of record
    // comes back.
    static std::shared_ptr<RegisterMapLocationModel> openedRegister(std::int64_t linkId) {
        MapLocationModel location = mapLocation(10);
        location.sourceId = linkId;
        return std::dynamic_pointer_cast<RegisterMapLocationModel>(opened(location));
    }

    std::shared_ptr<FakeTokenUseCase> tokens_ = std::make_shared<FakeTokenUseCase>();
};

// Each entry is name:type, with :phones added if a phone list was read, so a missing list can be
// told from a present one.
QStringList contactsOf(const LocationModel& model) {
    QStringList found;
    for (const ContactWithTypeModel& contact : model.contacts.get()) {
        found << contact.fullName + QLatin1Char(':') + contact.contactType
                     + (contact.phoneNumbers ? QStringLiteral(":phones") : QString());
    }
    // The reads promise no order.
    found.sort();
    return found;
}

// Unlike the contacts these aren't sorted, as the order of the bookings is part of what is
// checked.
QStringList bookingsOf(const LocationModel& model) {
    QStringList found;
    for (const JobResourceBookingModel& booking : model.resourceBookings.get()) {
        found << *booking.booking;
    }
    return found;
}

TEST_F(MapLocationDetailsTest, TheRecordsKindFollowsTheSourceIdAndTheExactEntityType) {
    enum class Kind { plain, register_, enterpriseJob };
    struct Case {
        const char* name;
        std::int64_t location;
        Kind kind;
        const char* typeName;
        QStringList attributes;
    };
    const Case cases[] = {
        {"a register record's location",
         10,
         Kind::register_,
         "Dog registration site",
         {"Ranger=Mere"}},
        {"the register entity type without a source id",
         11,
         Kind::plain,
         "Dog registration site",
         {}},
        {"an enterprise job's location", 12, Kind::enterpriseJob, "Consent area", {}},
        {"the register entity type in lower case", 13, Kind::plain, "Oddly cased", {}},
        {"a plain type with a source id", 14, Kind::plain, "Reserve", {"Ranger=Mere"}},
    };
    for (const Case& tapped : cases) {
        SCOPED_TRACE(tapped.name);
        const std::shared_ptr<LocationModel> record = opened(mapLocation(tapped.location));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->id, tapped.location);
        // A dynamic_cast that isn't null tells the kind; a plain record must fail both.
        const bool isRegister = dynamic_cast<RegisterMapLocationModel*>(record.get()) != nullptr;
        const bool isJob = dynamic_cast<EnterpriseJobMapLocationModel*>(record.get()) != nullptr;
        EXPECT_EQ(isRegister, tapped.kind == Kind::register_);
        EXPECT_EQ(isJob, tapped.kind == Kind::enterpriseJob);
        // The map location's type name, not the record's default.
        EXPECT_EQ(record->locationTypeName, QString::fromLatin1(tapped.typeName));
        QStringList attributes;
        for (const auto& pair : record->attributes) {
            attributes << pair.locationTypeAttribute.name + QLatin1Char('=')
                              + pair.locationAttribute.value;
        }
        EXPECT_EQ(attributes, tapped.attributes);
        if (tapped.kind == Kind::plain) {
            // Read from the table: its label, which the linked kinds blank.
            EXPECT_EQ(record->label, QStringLiteral("Kept"));
        } else {
            // A linked record is built from the map location: it keeps the colour, but its label
            // is empty and its source id is 0.
            EXPECT_EQ(record->label, QString());
            EXPECT_EQ(record->sourceId, 0);
            EXPECT_EQ(record->colour, QStringLiteral("#2E7D32"));
        }
    }
}

TEST_F(MapLocationDetailsTest, AGoneOrInactiveLocationOpensNothing) {
    // mapLocation() expects its id to be found, so an existing location is taken and its id
    // changed. The source id is cleared because location 10 has the register type and would
    // otherwise be opened through its link instead of being read from the table.
    MapLocationModel inactive = mapLocation(10);
    inactive.id = 15;
    inactive.sourceId = std::nullopt;
    EXPECT_FALSE(opened(inactive));
    inactive.id = 404;
    EXPECT_FALSE(opened(inactive));
}

TEST_F(MapLocationDetailsTest, ARegistersNamesContactsAndActiveBookingsAreLoaded) {
    // names joins name, group, type and sub type with bars; a missing part leaves an empty place,
    // so Old licence||| has just the first. reports is the number of crash reports the load must
    // make.
    struct Case {
        const char* name;
        std::int64_t link;
        std::int64_t registerId;
        const char* names;
        QStringList contacts;
        QStringList bookings;
        std::size_t reports;
    };
    const Case cases[] = {
        {"every name; another instance's link of the same id is not followed",
         600,
         200,
         "Rex|Dogs|Dog licence|Working dog",
         // Inactive contacts and links listed, another instance's link not; a contact linked
         // twice comes twice with each link's type; a missing phone list stays missing.
         {"Aroha:Contractor", "Aroha:Owner", "Ben:Agent:phones"},
         {"b901", "b900", "b903", "b902", "b904"},
         0},
        {"inactive through an inactive link, its group of another instance, a type without a "
         "name and no sub type",
         601,
         201,
         "Old licence|||",
         {},
         {},
         0},
        {"a contact's phone list is not JSON", 602, 202, "Bore|Dogs||", {}, {"b907"}, 1},
    };
    // Within the loop opened is the case and hides the helper of that name.
    for (const Case& opened : cases) {
        SCOPED_TRACE(opened.name);
        FakeCrashReporter reporter;
        const auto record = openedRegister(opened.link);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->registerLocationId, opened.link);
        EXPECT_EQ(record->locationId, 10);
        EXPECT_EQ(record->registerId.get(), opened.registerId);
        // name is itself optional inside its write-once field, while the other three yield empty
        // text when their row or name is missing.
        const QStringList names{record->name.get().value_or(QString()), record->registerGroup.get(),
                                record->registerType.get(), record->registerSubType.get()};
        EXPECT_EQ(names.join(QLatin1Char('|')), QString::fromLatin1(opened.names));
        EXPECT_EQ(record->description.get(), QStringLiteral("Kennel"));
        ASSERT_TRUE(record->issuedDate.get().has_value());
        EXPECT_EQ(record->issuedDate.get()->toUtc(), DateTime::utc(2024, 3, 5, 10));
        EXPECT_EQ(record->expiryDate.get(), std::nullopt);
        EXPECT_EQ(record->surrenderedDate.get(), std::nullopt);
        EXPECT_EQ(contactsOf(*record), opened.contacts);
        EXPECT_EQ(bookingsOf(*record), opened.bookings);
        EXPECT_EQ(reporter.reports.size(), opened.reports);
    }
}

TEST_F(MapLocationDetailsTest, NoRegisterForTheLinkFailsTheLoadBeforeContactsAndBookings) {
    // 604 is no link at all; 603 is a link of the other instance only, whose register id
    // names a register of this instance.
    for (const std::int64_t linkId : {std::int64_t{604}, std::int64_t{603}}) {
        SCOPED_TRACE(linkId);
        // Built directly and not by a tap, because a failed tap returns no record whose fields
        // could be looked at.
        RegisterMapLocationModel model(mapLocation(10).linkedLocation());
        model.registerLocationId = linkId;
        // Caught by hand to compare the message, which must name the link id asked for.
        try {
            finish(model.loadRegisterData());
            ADD_FAILURE() << "the load went on";
        } catch (const StateError& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()),
                      QStringLiteral("No register for register location %1").arg(linkId));
        }
        // The register is looked up first, so its failure leaves the later fields unwritten.
        EXPECT_FALSE(model.registerType.isSet());
        EXPECT_FALSE(model.contacts.isSet());
        EXPECT_FALSE(model.resourceBookings.isSet());
        // And the tap opens no panel.
        MapLocationModel tapped = mapLocation(10);
        tapped.sourceId = linkId;
        EXPECT_THROW(opened(tapped), StateError);
    }
}

TEST_F(MapLocationDetailsTest, ABookingThatDoesNotReadFailsTheLoadAfterTheContacts) {
    // Booking 907 belongs to register 202, which link 602 leads to.
    run(QStringLiteral("UPDATE job_resource_booking_schema SET surveys = '{}' WHERE id = 907"));
    RegisterMapLocationModel model(mapLocation(10).linkedLocation());
    model.registerLocationId = 602;
    EXPECT_ANY_THROW(finish(model.loadRegisterData()));
    // The contacts are loaded before the bookings and stay set. Chloe's broken phone list is
    // reported and yields an empty list, whereas a booking that can't be read fails the whole
    // load.
    EXPECT_TRUE(model.contacts.isSet());
    EXPECT_FALSE(model.resourceBookings.isSet());
}

TEST_F(MapLocationDetailsTest, ALinkedRecordTakesTheMapLocationAndAMissingTypeAsZero) {
    MapLocationModel location = mapLocation(10);
    // The type id is cleared but the rest of the map location stays, so the register record is
    // still chosen. A linked record then holds 0 as its type id.
    location.locationTypeId = std::nullopt;
    const auto record = std::dynamic_pointer_cast<RegisterMapLocationModel>(opened(location));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->locationTypeId, 0);
    EXPECT_EQ(record->locationTypeName, QStringLiteral("Dog registration site"));
    EXPECT_EQ(record->lat, -41.2);
    EXPECT_EQ(record->geometry, QStringLiteral("{}"));
    EXPECT_TRUE(record->isActive);
    EXPECT_EQ(record->area, 0.0);
    EXPECT_EQ(record->openDate, std::nullopt);
}

TEST_F(MapLocationDetailsTest, ALocationsOwnLoadNamesItsActiveTypeOrSaysLocationDetails) {
    // Here loadAttributes() is called on the stored record itself, which fills in its own type
    // name and attributes.
    LocationModel stored = *finish(sl().get<LocationBusinessDataService>()->getLocationById(14));
    finish(stored.loadAttributes());
    EXPECT_EQ(stored.locationTypeName, QStringLiteral("Reserve"));
    ASSERT_EQ(stored.attributes.size(), 1u);
    EXPECT_EQ(stored.attributes.front().locationAttribute.value, QStringLiteral("Mere"));
    // The second load overwrites the name Reserve from the first, so a type that has since become
    // inactive doesn't leave its old name behind.
    run(QStringLiteral("UPDATE location_type_schema SET is_active = 0 WHERE id = 1"));
    finish(stored.loadAttributes());
    EXPECT_EQ(stored.locationTypeName, LocationModel::kNoActiveType);
    // Read while the instance id is still stored, so that the exception below comes from opening
    // it.
    const MapLocationModel tapped = mapLocation(10);
    forgetErpInstance();
    EXPECT_THROW(finish(stored.loadAttributes()), std::logic_error);
    EXPECT_THROW(opened(tapped), std::logic_error);
}

}  // namespace map_location_details_cases

}  // namespace tarnwell::testing
