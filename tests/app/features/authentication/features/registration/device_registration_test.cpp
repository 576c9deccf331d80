/*
 * Registers devices through CreateRegistrationCubit against the test server and checks the states
 * reported, the requests sent, the rows stored and the context written. A registration posts to
 * the chosen instance's address, stores tenant, ERP instance, user and registration as linked rows
 * and fills RegistrationLocalStorage; when a step fails, neither rows nor context may remain. A
 * registration the device already holds is restored from the rows without a request. Faults put on
 * the server beforehand script its replies. The last two tests check that the root view and the
 * widgets below it reach the same cubit.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "core/presentation/app/top_level_blocs.h"
#include "core/utils/json_reader.h"
#include "features/authentication/features/registration/presentation/cubit/create_registration_cubit.h"
#include "features/authentication/features/registration/support/registration_fixture.h"
#include "features/authentication/features/registration/support/registration_replies.h"
#include "root_state_holders.h"

namespace tarnwell::testing {
namespace {

using Storage = RegistrationLocalStorage;

const QString kProd = QStringLiteral("HVDC-PROD");

class DeviceRegistrationTest : public RegistrationTest {
protected:
    // The user id is left empty; the one the context holds later comes from the stored user row.
    RegistrationApiParams paramsFor(const QString& erpInstanceCode) const {
        return {erpInstanceCode, User(std::nullopt, account->user.oid(), account->user.name())};
    }
    // Registers through the state holder the root view listens to; gives the states it went
    // through.
    std::vector<CreateRegistrationState> registerDevice(const QString& erpInstanceCode) {
        auto cubit = sl().get<CreateRegistrationCubit>();
        // Attached before registerUser() runs, since RegisteringState would otherwise be missed.
        testing::StateRecorder recorder(*cubit);
        finish(cubit->registerUser(paramsFor(erpInstanceCode)));
        return recorder.states;
    }
    static std::vector<Json> registrationRequests(const QString& code) {
        return requestsTo("/api/" + code.toStdString() + "/registrations");
    }
    // One sum serves both ends: 0 means that no table kept a row after a failure, and 4 after a
    // first registration means one row in each, given that the join over the four tables finds its
    // row.
    static std::int64_t rowsOfAllFourTables() {
        return count(QStringLiteral("tenant_schema")) + count(QStringLiteral("erp_instance_schema"))
               + count(QStringLiteral("user_schema"))
               + count(QStringLiteral("registration_schema"));
    }
};

TEST_F(DeviceRegistrationTest, AFirstRegistrationStoresTheFourRowsAndWritesTheContext) {
    const auto states = registerDevice(kProd);

    EXPECT_EQ(states,
              (std::vector<CreateRegistrationState>{RegisteringState{}, RegisteredState{}}));
    const std::vector<Json> requests = registrationRequests(kProd);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].at("method"), "POST");
    // Compared as parsed JSON, so key order and spacing do not matter.
    EXPECT_EQ(json::parse(QString::fromStdString(requests[0].at("body").get<std::string>())),
              Json::parse(R"({"deviceName":"Windows Windows 10 Pro","appVersion":"1.0.46#47",
                              "osVersion":"Windows 10 Pro 22H2"})"));
    EXPECT_TRUE(
        requests[0].at("headers").at("authorization").get<std::string>().starts_with("Bearer "));
    // The device has no registration code yet; a request from a registered device does carry this
    // header.
    EXPECT_FALSE(requests[0].at("headers").contains("x-orvale-registration-code"));

    // Inner joins give a row only if the keys of registration, user, instance and tenant fit
    // together, so the single row proves the links as well as the values.
    const SqlRows rows = select(QStringLiteral(
        "SELECT r.code, r.support_code, r.is_latest_sign_in, r.default_center, "
        "r.default_zoom_level, u.oid, u.name AS user_name, e.code AS erp_code, t.code AS "
        "tenant_code, t.name AS tenant_name FROM registration_schema r "
        "JOIN user_schema u ON u.id = r.user_id JOIN erp_instance_schema e ON e.id = "
        "r.erp_instance_id JOIN tenant_schema t ON t.id = e.tenant_id"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rowsOfAllFourTables(), 4);
    const SqlRow& row = rows[0];
    EXPECT_EQ(row.text("code"), QStringLiteral("REG-HVDC-PROD-3c9e1b7a"));
    EXPECT_EQ(row.text("support_code"), QStringLiteral("SUP-HVDC-PROD-3c9e1b7a"));
    EXPECT_EQ(row.integer("is_latest_sign_in"), 1);
    // The point is stored with the latitude first: -41.29, then 174.78.
    EXPECT_EQ(row.text("default_center"),
              QStringLiteral(R"({"type":"point","coordinates":[[-41.29,174.78]]})"));
    EXPECT_EQ(row.real("default_zoom_level"), 12.0);
    EXPECT_EQ(row.text("oid"), FakeAccountRepository::kAdaOid);
    EXPECT_EQ(row.text("user_name"), QStringLiteral("Ada Pennick"));
    EXPECT_EQ(row.text("erp_code"), kProd);
    EXPECT_EQ(row.text("tenant_name"), QStringLiteral("Harrowgate Vale District Council"));

    EXPECT_TRUE(Storage::isActive());
    EXPECT_EQ(Storage::registrationCode(), QStringLiteral("REG-HVDC-PROD-3c9e1b7a"));
    EXPECT_EQ(Storage::erpInstanceCode(), kProd);
    EXPECT_EQ(Storage::username(), QStringLiteral("Ada Pennick"));
    EXPECT_EQ(Storage::requiredText(Storage::kBuildId), QStringLiteral("4711"));
    EXPECT_EQ(Storage::latitude(), -41.29);
    // The database assigns these ids, so they are read back to check that the context holds the
    // same ones.
    const SqlRows ids = select(QStringLiteral(
        "SELECT r.user_id, r.erp_instance_id, e.tenant_id FROM registration_schema r "
        "JOIN erp_instance_schema e ON e.id = r.erp_instance_id"));
    EXPECT_EQ(Storage::userId(), ids[0].integer("user_id"));
    EXPECT_EQ(Storage::erpInstanceId(), ids[0].integer("erp_instance_id"));
    EXPECT_EQ(SharedPreferences::instance().getInt(Storage::kTenantId),
              ids[0].integer("tenant_id"));
}

TEST_F(DeviceRegistrationTest, AReplyThatCannotBeStoredRollsEverythingBack) {
    // Each case spoils one field of an otherwise good reply. The last two hold text that is
    // refused for its path separators: slashes with parent steps in one, a single backslash in the
    // other.
    const struct {
        const char* name;
        std::function<void(Json&)> spoil;
    } cases[] = {
        {"no tenantName",
         [](Json& r) {
             r.erase("tenantName");
         }},
        {"no tenantCode",
         [](Json& r) {
             r["tenantCode"] = nullptr;
         }},
        {"no erpInstanceName",
         [](Json& r) {
             r.erase("erpInstanceName");
         }},
        {"ERP instance code that would leave its folder",
         [](Json& r) {
             r["erpInstanceCode"] = "../../evil";
         }},
        {"ERP instance code with a separator",
         [](Json& r) {
             r["erpInstanceCode"] = "a\\b";
         }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Clears what an earlier case may have stored, because a held registration would be
        // restored without asking and the spoiled reply would never be read.
        emptyAccountTables();
        Json reply = registrationReply();
        testCase.spoil(reply);
        server().addFault({{"method", "POST"},
                           {"path", "/api/HVDC-PROD/registrations"},
                           {"status", 201},
                           {"body", envelopeOf(201, reply)},
                           {"times", 1}});

        const auto states = registerDevice(kProd);

        EXPECT_EQ(states, (std::vector<CreateRegistrationState>{
                              RegisteringState{},
                              RegistrationFailedState{"Cannot create registration from api."}}));
        // Counted as well as the context, since a row written before the bad field was met would
        // reveal a missing rollback.
        EXPECT_EQ(rowsOfAllFourTables(), 0);
        EXPECT_FALSE(Storage::isActive());
        EXPECT_FALSE(stored(Storage::kRegistrationCode));
        EXPECT_FALSE(stored(Storage::kUserId));
    }
}

TEST_F(DeviceRegistrationTest, ARefusedOrUnreadableReplyStoresNothing) {
    const QString refused = QStringLiteral("Cannot create registration from api.");
    // The cases are of three kinds: a status other than 200 or 201, even with a good body as for
    // 202; no usable answer at all; and an accepted status whose body lacks something needed. They
    // all end in the same message.
    const struct {
        const char* name;
        Json fault;
        QString failure;
    } cases[] = {
        {"202", {{"status", 202}, {"body", envelopeOf(202, registrationReply())}}, refused},
        {"204", {{"status", 204}, {"body", ""}}, refused},
        {"401", {{"status", 401}}, refused},
        {"404", {{"status", 404}}, refused},
        {"500", {{"status", 500}}, refused},
        {"no connection", {{"drop", true}}, refused},
        {"malformed", {{"malformed", true}}, refused},
        {"not JSON", {{"status", 201}, {"body", "{\"data\": {\"registrationCode"}}, refused},
        {"null data", {{"status", 201}, {"body", envelopeOf(201, nullptr)}}, refused},
        {"no registrationCode",
         {{"status", 201},
          {"body", envelopeOf(201,
                              [] {
                                  Json r = registrationReply();
                                  r.erase("registrationCode");
                                  return r;
                              }())}},
         refused},
        {"no location",
         {{"status", 200},
          {"body", envelopeOf(200,
                              [] {
                                  Json r = registrationReply();
                                  r.erase("location");
                                  return r;
                              }())}},
         refused},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A copy, because the table is const and the method, path and count are the same for each
        // case.
        Json fault = testCase.fault;
        fault["method"] = "POST";
        fault["path"] = "/api/HVDC-PROD/registrations";
        fault["times"] = 1;
        server().addFault(fault);
        // Cleared so that the report expected below belongs to this case.
        crashReports.reports.clear();

        const auto states = registerDevice(kProd);

        EXPECT_EQ(states, (std::vector<CreateRegistrationState>{
                              RegisteringState{}, RegistrationFailedState{testCase.failure}}));
        EXPECT_FALSE(crashReports.reports.empty());
        EXPECT_EQ(rowsOfAllFourTables(), 0);
        EXPECT_FALSE(stored(Storage::kRegistrationCode));
    }
}

// The database refuses to grow past its page limit with the engine's own "database or disk is
// full", as on a full disk. The attempt ends failed, rolled back, and can be made again.
TEST_F(DeviceRegistrationTest, ARegistrationTheDatabaseHasNoRoomForFailsAndStoresNothing) {
    Json reply = registrationReply();
    // 512 * 1024 gives a name of 524288 characters, enough to need new database pages.
    reply["tenantName"] = std::string(512 * 1024, 'n');
    // Serves two requests: the attempt that fails and the repeat at the end.
    server().addFault({{"method", "POST"},
                       {"path", "/api/HVDC-PROD/registrations"},
                       {"status", 201},
                       {"body", envelopeOf(201, reply)},
                       {"times", 2}});
    const std::int64_t pages =
        *select(QStringLiteral("PRAGMA page_count")).front().integer(QStringLiteral("page_count"));
    // With the limit at the present page count the database cannot grow, so the failure comes
    // while the rows are written and not when the reply is read.
    execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    const auto full = registerDevice(kProd);
    // Lifted before the checks, and needed for the repeat, which stores the same large name.
    execute(QStringLiteral("PRAGMA max_page_count = 1073741823"));

    // A full database has its own message, different from the one for a reply that cannot be used.
    EXPECT_EQ(full,
              (std::vector<CreateRegistrationState>{
                  RegisteringState{}, RegistrationFailedState{"Cannot store registration."}}));
    EXPECT_EQ(rowsOfAllFourTables(), 0);
    EXPECT_FALSE(Storage::isActive());
    EXPECT_FALSE(stored(Storage::kRegistrationCode));

    // Also shows that the failed attempt left nothing behind that blocks a new one, such as an
    // open transaction.
    EXPECT_EQ(registerDevice(kProd).back(), CreateRegistrationState{RegisteredState{}})
        << "with room again, the same reply is stored";
}

TEST_F(DeviceRegistrationTest, ARegistrationTheDeviceHoldsIsRestoredWithoutAsking) {
    ASSERT_EQ(registerDevice(kProd).back(), CreateRegistrationState{RegisteredState{}});
    // Sign-out, then the same account signs in again in a later run.
    finish(Storage::clear());
    Storage::closeStore();
    server().clearRequests();

    EXPECT_EQ(registerDevice(kProd),
              (std::vector<CreateRegistrationState>{RegisteringState{}, RegisteredState{}}));

    // With no request sent, the code and instance checked below can only have come from the stored
    // rows.
    EXPECT_TRUE(server().requests().empty()) << server().requests().dump(2);
    EXPECT_EQ(Storage::registrationCode(), QStringLiteral("REG-HVDC-PROD-3c9e1b7a"));
    EXPECT_EQ(Storage::erpInstanceCode(), kProd);
    EXPECT_EQ(rowsOfAllFourTables(), 4);
}

TEST_F(DeviceRegistrationTest, AnotherInstanceOfAKnownTenantReusesTheTenantAndTheUser) {
    account->signInAs(FakeAccountRepository::kTomasOid, QStringLiteral("Tomas Reyburn"));
    ASSERT_EQ(registerDevice(QStringLiteral("BMWT-PROD")).back(),
              CreateRegistrationState{RegisteredState{}});
    ASSERT_EQ(registerDevice(QStringLiteral("BMWT-DEV")).back(),
              CreateRegistrationState{RegisteredState{}});

    EXPECT_EQ(count(QStringLiteral("tenant_schema")), 1);
    EXPECT_EQ(count(QStringLiteral("erp_instance_schema")), 2);
    EXPECT_EQ(count(QStringLiteral("user_schema")), 1);
    // Sorted by code, BMWT-DEV comes first and BMWT-PROD second. The newer registration takes the
    // mark away from the same user's older one.
    const SqlRows marks = select(QStringLiteral(
        "SELECT e.code, r.is_latest_sign_in FROM registration_schema r JOIN erp_instance_schema e "
        "ON e.id = r.erp_instance_id ORDER BY e.code"));
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].integer("is_latest_sign_in"), 1) << "BMWT-DEV, the latest";
    EXPECT_EQ(marks[1].integer("is_latest_sign_in"), 0);
    // The second request went out from a registered device.
    const auto second = registrationRequests(QStringLiteral("BMWT-DEV"));
    ASSERT_EQ(second.size(), 1u);
    // The header carries the registration that was active when the request went out, BMWT-PROD,
    // not the one being asked for.
    EXPECT_EQ(second[0].at("headers").at("x-orvale-registration-code"), "REG-BMWT-PROD-9a4d6e2f");
    EXPECT_EQ(Storage::registrationCode(), QStringLiteral("REG-BMWT-DEV-9a4d6e2f"));
    EXPECT_EQ(Storage::requiredText(Storage::kSupportCode),
              QStringLiteral("SUP-BMWT-DEV-9a4d6e2f"));
}

TEST_F(DeviceRegistrationTest, SwitchingBackToAHeldRegistrationLeavesOtherUsersTheirMark) {
    // Ada registers once, then Tomas registers three times on the same device; moving the mark
    // among his rows must not clear hers.
    ASSERT_EQ(registerDevice(kProd).back(), CreateRegistrationState{RegisteredState{}});
    account->signInAs(FakeAccountRepository::kTomasOid, QStringLiteral("Tomas Reyburn"));
    ASSERT_EQ(registerDevice(QStringLiteral("HVDC-TEST")).back(),
              CreateRegistrationState{RegisteredState{}});
    ASSERT_EQ(registerDevice(QStringLiteral("BMWT-PROD")).back(),
              CreateRegistrationState{RegisteredState{}});

    // Tomas goes back to the instance the device holds his registration for.
    ASSERT_EQ(registerDevice(QStringLiteral("HVDC-TEST")).back(),
              CreateRegistrationState{RegisteredState{}});
    EXPECT_EQ(Storage::registrationCode(), QStringLiteral("REG-HVDC-TEST-9a4d6e2f"));

    // Ada still finds her registration when she signs in again.
    finish(Storage::clear());
    account->signInAs(FakeAccountRepository::kAdaOid, QStringLiteral("Ada Pennick"));
    // Gets just the account and no instance code, so it depends on Ada's row still being marked as
    // her latest.
    auto init = sl().get<InitRegistrationLocalStorageUseCase>();
    EXPECT_NO_THROW(finish(init->call(account->user)));
    EXPECT_EQ(Storage::registrationCode(), QStringLiteral("REG-HVDC-PROD-3c9e1b7a"));
}

TEST_F(DeviceRegistrationTest, TheChosenCodeIsOnePathSegmentOfTheAddress) {
    // Space, slash and question mark become %20, %2F and %3F, so the code stays one segment and
    // cannot begin a query. The request does go out, and the attempt fails on its answer.
    EXPECT_EQ(
        registerDevice(QStringLiteral("HV DC/1?x")).back(),
        CreateRegistrationState{RegistrationFailedState{"Cannot create registration from api."}});
    const auto requests = server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].at("target"), "/api/HV%20DC%2F1%3Fx/registrations");

    // Encoding leaves these as they are and the address would resolve them, so the request
    // would leave the instance's path: it is not sent.
    for (const char* code : {".", ".."}) {
        SCOPED_TRACE(code);
        server().clearRequests();
        // The message is the same as for a refused reply, so only the empty request log shows that
        // nothing was sent.
        EXPECT_EQ(registerDevice(QString::fromLatin1(code)).back(),
                  CreateRegistrationState{
                      RegistrationFailedState{"Cannot create registration from api."}});
        EXPECT_TRUE(server().requests().empty()) << server().requests().dump();
    }
}

TEST_F(DeviceRegistrationTest, WithoutTheSignedInAccountNothingIsAsked) {
    // The attempt ends at the account lookup, hence a different message and no request.
    account->signedIn = false;
    EXPECT_EQ(registerDevice(kProd),
              (std::vector<CreateRegistrationState>{
                  RegisteringState{}, RegistrationFailedState{"Cannot get authenticated user"}}));
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(DeviceRegistrationTest, TheRootViewHearsTheOutcomesOfTheStateHolderItHolds) {
    auto source = sl().get<IRegistrationStateSource>();
    // The cast shows that the interface resolves to the cubit itself, so what is started on one is
    // heard on the other.
    auto cubit = std::dynamic_pointer_cast<CreateRegistrationCubit>(source);
    ASSERT_NE(cubit, nullptr);
    QObject receiver;
    std::vector<IRegistrationStateSource::Kind> heard;
    source->listen(&receiver, [&heard](const IRegistrationStateSource::Outcome& outcome) {
        heard.push_back(outcome.kind);
    });
    finish(cubit->registerUser(paramsFor(kProd)));
    using Kind = IRegistrationStateSource::Kind;
    // RegisteringState is passed on as other, so a listener has to look at the kind and not take
    // the first outcome as success.
    EXPECT_EQ(heard, (std::vector<Kind>{Kind::other, Kind::registered}));
}

TEST_F(DeviceRegistrationTest, ViewsBelowTheRootFindTheStateHolderTheRootListensTo) {
    QWidget root;
    auto* blocs = new TopLevelBlocs(&root);
    provideRootStateHolders(*blocs);
    // Two levels below root, so the lookup has to climb through the parents. Both widgets belong
    // to root, which deletes them.
    auto* picker = new QWidget(new QWidget(&root));

    const std::shared_ptr<CreateRegistrationCubit> found = CreateRegistrationCubit::of(picker);

    ASSERT_NE(found, nullptr);
    // Both must be one object: a registration started from the picker would otherwise not reach
    // what the root listens to.
    EXPECT_EQ(std::static_pointer_cast<IRegistrationStateSource>(found),
              blocs->get<IRegistrationStateSource>());
    EXPECT_EQ(CreateRegistrationCubit::of(picker), found) << "the same one every time";
    QWidget elsewhere;
    // A widget outside root's tree gets null, not a cubit made for it on the spot.
    EXPECT_EQ(CreateRegistrationCubit::of(&elsewhere), nullptr);
}

}  // namespace
}  // namespace tarnwell::testing
