/*
 * Follows registrations from the server's JSON through the mapper into the local database and
 * back. The first tests need no fixture: they check the JSON reader and the conversion between
 * entity, update companion, row and joined model. RegistrationRecordsTest then runs the use cases
 * from the service locator against the database and watches the latest sign-in mark. A new row
 * gets that mark by default, so a user with several rows has several marks until one of the
 * marking use cases has run.
 */
#include <gtest/gtest.h>

#include "core/error/json_type_error.h"
#include "features/authentication/features/registration/data/mappers/registration_mapper.h"
#include "features/authentication/features/registration/domain/usecases/get_optional_registration_by_user_id_erp_instance_id.h"
#include "features/authentication/features/registration/domain/usecases/get_user_registration_use_case.h"
#include "features/authentication/features/registration/domain/usecases/insert_registration_use_case.h"
#include "features/authentication/features/registration/domain/usecases/replace_registration_use_case.h"
#include "features/authentication/features/registration/domain/usecases/update_on_last_sign_in_by_code_use_case.h"
#include "features/authentication/features/registration/domain/usecases/update_on_last_sign_in_by_user_erp_instance_use_case.h"
#include "features/authentication/features/registration/support/registration_fixture.h"

namespace tarnwell::testing {
namespace {

// The coordinates are whole numbers on purpose of the reader, which has to deliver them as
// decimals: y becomes the latitude -41.0 and x the longitude 174.0. The support code is present
// but null.
Json serverRegistration() {
    return Json::parse(R"json({
        "registrationCode": "REG-1", "erpInstanceCode": "HVDC-PROD",
        "erpInstanceName": "Harrowgate Vale Production", "tenantCode": "HVDC",
        "tenantName": "Harrowgate Vale District Council",
        "location": {"visualCentre": "Civic centre", "y": -41, "x": 174, "zoom": 12,
                     "geometry": "POLYGON((1 2, 3 4, 1 2))"},
        "supportCode": null})json");
}

TEST(RegistrationJsonTest, ReadsTheServersRegistrationAndRefusesWhatIsNotOne) {
    const Registration read = Registration::fromJson(serverRegistration());
    EXPECT_EQ(read.registrationCode, QStringLiteral("REG-1"));
    EXPECT_EQ(read.tenantCode, QStringLiteral("HVDC"));
    EXPECT_EQ(read.supportCode, std::nullopt);
    EXPECT_EQ(read.location.latitude, -41.0);
    EXPECT_EQ(read.location.longitude, 174.0);
    EXPECT_EQ(read.location.zoom, 12.0);
    EXPECT_EQ(read.location.visualCentre, QStringLiteral("Civic centre"));
    // The server sends neither a row id nor the sign-in mark; both exist only in the local
    // database and stay empty here.
    EXPECT_EQ(read.id, std::nullopt);
    EXPECT_EQ(read.isLatestSignIn, std::nullopt);
    // Writing the entity out and reading it again must lose nothing, the empty fields included.
    EXPECT_EQ(Registration::fromJson(read.toJson()), read);

    // Each case damages one field of a fresh copy, so a refusal can be traced to that field. A
    // wrong type counts as much as a missing value.
    const struct {
        const char* name;
        std::function<void(Json&)> spoil;
    } refused[] = {
        {"no registrationCode",
         [](Json& j) {
             j.erase("registrationCode");
         }},
        {"numeric registrationCode",
         [](Json& j) {
             j["registrationCode"] = 7;
         }},
        {"no location",
         [](Json& j) {
             j.erase("location");
         }},
        {"null location",
         [](Json& j) {
             j["location"] = nullptr;
         }},
        {"text latitude",
         [](Json& j) {
             // Text is not converted, even when it spells a number.
             j["location"]["y"] = "-41";
         }},
        {"numeric tenant name",
         [](Json& j) {
             j["tenantName"] = 3;
         }},
    };
    for (const auto& testCase : refused) {
        Json spoilt = serverRegistration();
        testCase.spoil(spoilt);
        EXPECT_THROW(Registration::fromJson(spoilt), JsonTypeError) << testCase.name;
    }
}

TEST(RegistrationMapperTest, StoresTheCentreAsAPointAndReadsTheMapViewBack) {
    const RegistrationMapper mapper;
    // Each case gives a location, the centre text expected in the database, and the location that
    // returns by two routes: from the row alone and from the row joined with its user, instance
    // and tenant. The visual centre's text has no place in the row and returns by neither route. A
    // latitude without a longitude stores no centre; its zoom of 9 is then lost through the row
    // alone but kept through the joined model.
    const struct {
        const char* name;
        RegistrationLocation location;
        std::optional<QString> storedCentre;
        RegistrationLocation throughRow;
        RegistrationLocation throughModel;
    } cases[] = {
        {"whole view",
         {.visualCentre = QStringLiteral("x"), .latitude = -41.29, .longitude = 174.0, .zoom = 15},
         QStringLiteral(R"({"type":"point","coordinates":[[-41.29,174.0]]})"),
         {.latitude = -41.29, .longitude = 174.0, .zoom = 15.0},
         {.latitude = -41.29, .longitude = 174.0, .zoom = 15.0}},
        {"latitude without longitude",
         {.latitude = -41.29, .zoom = 9, .geometry = QStringLiteral("POLYGON EMPTY")},
         std::nullopt,
         {.geometry = QStringLiteral("POLYGON EMPTY")},
         {.zoom = 9.0, .geometry = QStringLiteral("POLYGON EMPTY")}},
        {"nothing", {}, std::nullopt, {}, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Registration registration{.userId = 1,
                                  .erpInstanceId = 2,
                                  .registrationCode = QStringLiteral("REG-1"),
                                  .location = testCase.location};
        const RegistrationSchemaCompanion companion = mapper.toUpdateCompanion(registration);
        // Present with a null value differs from absent: it overwrites an older support code,
        // where an absent field would leave the column as it is.
        ASSERT_TRUE(companion.supportCode.present()) << "a null support code is written too";
        // Neither the mark nor the row id is part of the update, so saving a registration cannot
        // move the mark or renumber the row.
        EXPECT_FALSE(companion.isLatestSignIn.present());
        EXPECT_FALSE(companion.id.present());
        // The centre is written only when latitude and longitude are both known. The stored point
        // lists the latitude first, as in [[-41.29,174.0]].
        EXPECT_EQ(companion.defaultCenter.present(), testCase.storedCentre.has_value());
        if (testCase.storedCentre) {
            EXPECT_EQ(companion.defaultCenter.value(), testCase.storedCentre);
        }
        DB_Registration row{.id = 9,
                            .userId = 1,
                            .erpInstanceId = 2,
                            .isLatestSignIn = true,
                            .code = QStringLiteral("REG-1")};
        // Copies only the fields that are present, as the database would do, and leaves the others
        // at the row's defaults.
        if (companion.defaultCenter.present()) {
            row.defaultCenter = companion.defaultCenter.value();
        }
        if (companion.defaultBoundary.present()) {
            row.defaultBoundary = companion.defaultBoundary.value();
        }
        if (companion.defaultZoomLevel.present()) {
            row.defaultZoomLevel = companion.defaultZoomLevel.value();
        }
        EXPECT_EQ(mapper.toEntity(row).location, testCase.throughRow);
        const RegistrationModel model{row,
                                      {2, 3, QStringLiteral("E"), QStringLiteral("En")},
                                      {1, QStringLiteral("oid"), QStringLiteral("Ada")},
                                      {3, QStringLiteral("T"), QStringLiteral("Tn")}};
        const Registration joined = mapper.fromModel(model);
        EXPECT_EQ(joined.location, testCase.throughModel);
        // The joined route drops the row id, although the row carries 9. Tenant id and user name
        // are filled from the joined records, as the registration row has neither.
        EXPECT_EQ(joined.id, std::nullopt);
        EXPECT_EQ(joined.tenantId, 3);
        EXPECT_EQ(joined.username, QStringLiteral("Ada"));
    }
}

TEST(RegistrationMapperTest, RefusesRegistrationsWithoutIdsAndCentresThatAreNotPoints) {
    const RegistrationMapper mapper;
    // Either id missing is enough for a refusal, since a row is identified by its user and
    // instance together.
    EXPECT_THROW(mapper.toUpdateCompanion(Registration{.erpInstanceId = 2}), std::invalid_argument);
    EXPECT_THROW(mapper.toUpdateCompanion(Registration{.userId = 1}), std::invalid_argument);
    // Whole-number coordinates are refused here, unlike in the server's JSON: a stored centre has
    // to hold decimals. Text that is not JSON and a point without coordinates fail as well, and
    // the kind of exception is left open.
    for (const char* centre : {R"({"type":"point","coordinates":[[-41,174]]})", "not json",
                               R"({"type":"point","coordinates":[]})"}) {
        DB_Registration row{.code = QStringLiteral("R"),
                            .defaultCenter = QString::fromLatin1(centre)};
        EXPECT_ANY_THROW(mapper.toEntity(row)) << centre;
    }
}

// Registrations of users 1 and 3 with instances 2 and 4, stored as the device holds them.
class RegistrationRecordsTest : public RegistrationTest {
protected:
    void SetUp() override {
        // The base must run first: it empties the account tables, which would delete the rows
        // inserted below, and it wires the use cases.
        RegistrationTest::SetUp();
        execute(
            QStringLiteral("INSERT INTO tenant_schema (id, code, name) VALUES (1, 'T', 'Tenant');"
                           "INSERT INTO erp_instance_schema (id, tenant_id, code, name) VALUES "
                           "(2, 1, 'E2', 'Two'), (4, 1, 'E4', 'Four');"
                           "INSERT INTO user_schema (id, oid, name) VALUES (1, 'oid-1', 'One'), "
                           "(3, 'oid-3', 'Three');"));
    }

    // Inserts through the use case, so the row gets its mark from the column default. A failed
    // assertion leaves only this helper, and the calling test carries on.
    static void store(qint64 user, qint64 instance, const QString& code) {
        Registration registration{
            .userId = user, .erpInstanceId = instance, .registrationCode = code};
        auto inserted = finish(sl().get<InsertRegistrationUseCase>()->call({registration}));
        ASSERT_TRUE(inserted.isRight()) << inserted.left().message().toStdString();
    }
    // The codes that carry the mark.
    static QStringList marked() {
        QStringList codes;
        // The fixed order by code lets the tests compare whole lists.
        for (const SqlRow& row : select(QStringLiteral("SELECT code FROM registration_schema WHERE "
                                                       "is_latest_sign_in = 1 ORDER BY code"))) {
            codes << *row.text(QStringLiteral("code"));
        }
        return codes;
    }
};

TEST_F(RegistrationRecordsTest, MarkingByUserAndInstanceTouchesOnlyThatUsersRows) {
    store(1, 2, QStringLiteral("R12"));
    store(1, 4, QStringLiteral("R14"));
    store(3, 2, QStringLiteral("R32"));
    store(3, 4, QStringLiteral("R34"));
    EXPECT_EQ(marked().size(), 4) << "a new row carries the mark by the column default";

    // User 1 keeps the mark on R12 and loses it on R14. R32 shares instance 2 but belongs to user
    // 3, so it is left alone along with R34.
    finish(sl().get<UpdateOnLastSignInByUserErpInstanceUseCase>()->call({1, 2}));

    EXPECT_EQ(marked(), (QStringList{"R12", "R32", "R34"}));
}

TEST_F(RegistrationRecordsTest, MarkingByCodeLeavesOtherUsersTheirMark) {
    store(1, 2, QStringLiteral("R12"));
    store(1, 4, QStringLiteral("R14"));
    store(3, 2, QStringLiteral("R32"));
    // Leaves user 1 with the mark on R14 only, so the next call has to set one mark and remove
    // another.
    finish(sl().get<UpdateOnLastSignInByUserErpInstanceUseCase>()->call({1, 4}));

    // The code alone determines whose rows change: R12 belongs to user 1, so R14 loses the mark
    // and R32 keeps it.
    finish(sl().get<UpdateOnLastSignInByCodeUseCase>()->call(QStringLiteral("R12")));

    EXPECT_EQ(marked(), (QStringList{"R12", "R32"}));
    // The other user still finds the registration of the latest sign-in.
    const auto other = finish(sl().get<GetUserRegistrationUseCase>()->call(
        User(std::nullopt, QStringLiteral("oid-3"), QStringLiteral("Three"))));
    EXPECT_EQ(other.right().registrationCode, QStringLiteral("R32"));
}

TEST_F(RegistrationRecordsTest, TheUsersRegistrationNeedsExactlyOneMark) {
    // The user carries no local id, so the rows have to be found through the oid.
    const User one(std::nullopt, QStringLiteral("oid-1"), QStringLiteral("One"));
    const auto read = [&one] {
        return finish(sl().get<GetUserRegistrationUseCase>()->call(one)).right();
    };
    EXPECT_THROW(read(), std::logic_error) << "no registration at all";

    store(1, 2, QStringLiteral("R12"));
    store(1, 4, QStringLiteral("R14"));
    // Both rows still carry the default mark, and an ambiguous state is refused; neither row is
    // picked.
    EXPECT_THROW(read(), std::logic_error) << "two marked";

    finish(sl().get<UpdateOnLastSignInByUserErpInstanceUseCase>()->call({1, 4}));
    // With one mark left, the result also brings the instance code and tenant name from the joined
    // tables.
    const Registration registration = read();
    EXPECT_EQ(registration.registrationCode, QStringLiteral("R14"));
    EXPECT_EQ(registration.erpInstanceCode, QStringLiteral("E4"));
    EXPECT_EQ(registration.tenantName, QStringLiteral("Tenant"));
    EXPECT_EQ(registration.isLatestSignIn, true);
}

TEST_F(RegistrationRecordsTest, PlainInsertsRefuseDuplicatesAndReplacingOnesRenewTheRow) {
    store(1, 2, QStringLiteral("R12"));
    const auto getStored = [] {
        return finish(sl().get<GetOptionalRegistrationByUserIdErpInstanceId>()->call({1, 2}))
            .right();
    };
    // Kept to tell later whether the row was changed in place or replaced.
    const qint64 firstId = *getStored()->id;
    // A pair without a row is a successful answer with no value, not a failure.
    EXPECT_EQ(
        finish(sl().get<GetOptionalRegistrationByUserIdErpInstanceId>()->call({3, 2})).right(),
        std::nullopt);

    const Registration duplicate{
        .userId = 1, .erpInstanceId = 2, .registrationCode = QStringLiteral("R-NEW")};
    // User 1 already has a row for instance 2, so the different code does not help. The refusal
    // comes back as a failure value and is not thrown.
    const auto refused = finish(sl().get<InsertRegistrationUseCase>()->call({duplicate}));
    ASSERT_TRUE(refused.isLeft());
    EXPECT_EQ(refused.left().message(), QStringLiteral("Unknown database exception"));

    finish(sl().get<UpdateOnLastSignInByUserErpInstanceUseCase>()->call({1, 4}));
    const auto replaced = finish(sl().get<ReplaceRegistrationUseCase>()->call({duplicate}));
    ASSERT_TRUE(replaced.isRight());
    const std::optional<Registration> renewed = getStored();
    ASSERT_TRUE(renewed.has_value());
    // Replacing puts a new row in place of the old one, so an id remembered from before no longer
    // finds it. The table still holds a single row for the pair.
    EXPECT_NE(*renewed->id, firstId);
    EXPECT_EQ(renewed->registrationCode, QStringLiteral("R-NEW"));
    EXPECT_EQ(count(QStringLiteral("registration_schema")), 1);
}

}  // namespace
}  // namespace tarnwell::testing
