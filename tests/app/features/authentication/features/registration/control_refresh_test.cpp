/*
 * Checks how refreshing a registration with a PUT to the control address changes the row in
 * registration_schema and the context in RegistrationLocalStorage. SetUp registers a device
 * through CreateRegistrationCubit and keeps the row's id; a test then scripts the reply, calls
 * refresh() and compares row and context. A new id means that the row was replaced, the old id
 * that nothing was stored. A refresh that fails at the database must leave the context alone too.
 */
#include <gtest/gtest.h>

#include "features/authentication/features/registration/presentation/cubit/create_registration_cubit.h"
#include "features/authentication/features/registration/services/registration_control_service.h"
#include "features/authentication/features/registration/support/registration_fixture.h"
#include "features/authentication/features/registration/support/registration_replies.h"

namespace tarnwell::testing {
namespace {

using Storage = RegistrationLocalStorage;

const std::string kControlPath = "/api/HVDC-PROD/control";
const QString kCode = QStringLiteral("REG-HVDC-PROD-3c9e1b7a");

// A device registered with HVDC-PROD for the default user.
class ControlRefreshTest : public RegistrationTest {
protected:
    void SetUp() override {
        RegistrationTest::SetUp();
        auto cubit = sl().get<CreateRegistrationCubit>();
        finish(
            cubit->registerUser({QStringLiteral("HVDC-PROD"),
                                 User(std::nullopt, account->user.oid(), account->user.name())}));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // registered device.
        ASSERT_TRUE(Storage::isActive());
        // Forgets the registration's own POST, so the log holds just what refresh() sends.
        server().clearRequests();
        registrationId = *registrationRow().integer("id");
    }

    static SynchronisationOutcome refresh() {
        return finish(sl().get<RegistrationControlService>()->attemptControlRefresh());
    }
    static SqlRow registrationRow() {
        const SqlRows rows = select(QStringLiteral("SELECT * FROM registration_schema"));
        // Also guards each caller against a refresh that adds a second row beside the old one.
        EXPECT_EQ(rows.size(), 1u);
        return rows.front();
    }
    // The status stands both in the HTTP reply and in the envelope around data. The fault serves a
    // single request.
    void replyWith(int status, const Json& data) {
        server().addFault({{"method", "PUT"},
                           {"path", kControlPath},
                           {"status", status},
                           {"body", envelopeOf(status, data)},
                           {"times", 1}});
    }

    std::int64_t registrationId = 0;
};

TEST_F(ControlRefreshTest, ReplacesTheRowAndUpdatesTheContext) {
    Json reply = registrationReply(kCode.toStdString());
    reply["tenantName"] = "Harrowgate Vale Council";
    reply["erpInstanceName"] = "Production (renamed)";
    reply["supportCode"] = "SUP-NEW";
    reply["location"]["y"] = -40.5;
    reply["location"]["zoom"] = 9;
    replyWith(200, reply);

    const SynchronisationOutcome result = refresh();
    ASSERT_TRUE(result.isRight());
    EXPECT_TRUE(result.right().isPlain());

    const auto requests = requestsTo(kControlPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].at("method"), "PUT");
    EXPECT_EQ(requests[0].at("headers").at("x-orvale-registration-code"), kCode.toStdString());
    EXPECT_EQ(Json::parse(requests[0].at("body").get<std::string>()).at("appVersion"), "1.0.46#47");
    const SqlRow row = registrationRow();
    // The row is replaced, not updated in place, so the latest mark has to be set on the new row
    // as well.
    EXPECT_NE(row.integer("id"), registrationId);
    EXPECT_EQ(row.integer("is_latest_sign_in"), 1);
    EXPECT_EQ(row.text("support_code"), QStringLiteral("SUP-NEW"));
    EXPECT_EQ(row.real("default_zoom_level"), 9.0);
    EXPECT_EQ(Storage::tenantName(), QStringLiteral("Harrowgate Vale Council"));
    EXPECT_EQ(Storage::erpInstanceName(), QStringLiteral("Production (renamed)"));
    EXPECT_EQ(Storage::requiredText(Storage::kSupportCode), QStringLiteral("SUP-NEW"));
    EXPECT_EQ(Storage::latitude(), -40.5);
    EXPECT_EQ(Storage::zoom(), 9.0);
    EXPECT_EQ(Storage::registrationCode(), kCode);
}

TEST_F(ControlRefreshTest, AnotherCodeChangesTheRowButNotTheContext) {
    // The row takes the new code, while the context, which still holds kCode, is not switched to
    // it.
    replyWith(201, registrationReply("REG-RENEWED"));
    const qint64 userId = Storage::userId();

    ASSERT_TRUE(refresh().isRight());

    EXPECT_EQ(registrationRow().text("code"), QStringLiteral("REG-RENEWED"));
    EXPECT_EQ(Storage::registrationCode(), kCode);
    EXPECT_EQ(Storage::erpInstanceCode(), QStringLiteral("HVDC-PROD"));
    EXPECT_EQ(Storage::userId(), userId);
    EXPECT_EQ(Storage::username(), QStringLiteral("Ada Pennick"));
}

TEST_F(ControlRefreshTest, AReplyWithoutSupportCodeOrCentreKeepsWhatTheContextHad) {
    Json reply = registrationReply(kCode.toStdString());
    reply.erase("supportCode");
    reply["location"].erase("y");
    reply["location"].erase("x");
    replyWith(200, reply);

    ASSERT_TRUE(refresh().isRight());

    const SqlRow row = registrationRow();
    EXPECT_TRUE(isNull(row["support_code"]));
    EXPECT_TRUE(isNull(row["default_center"]));
    // The two missing values are treated differently: a support code that is null in the row reads
    // as Unknown in the context, while a missing centre leaves the coordinates of the first
    // registration, -41.29 and 174.78.
    EXPECT_EQ(Storage::requiredText(Storage::kSupportCode), QStringLiteral("Unknown"));
    EXPECT_EQ(Storage::latitude(), -41.29);
    EXPECT_EQ(Storage::longitude(), 174.78);
}

TEST_F(ControlRefreshTest, ARefusedRefreshIsAFailureAndStoresNothing) {
    // 202 is a success code in HTTP, yet it is refused like the error codes; 200 and 201 are
    // accepted in the tests above.
    for (const int status : {202, 401, 404, 500}) {
        SCOPED_TRACE(status);
        server().addFault(
            {{"method", "PUT"}, {"path", kControlPath}, {"status", status}, {"times", 1}});

        const auto result = refresh();

        ASSERT_TRUE(result.isLeft());
        EXPECT_TRUE(result.left().is<ApiFailure>());
        EXPECT_EQ(result.left().message(), QStringLiteral("Registration failed."));
        EXPECT_EQ(registrationRow().integer("id"), registrationId);
    }
}

TEST_F(ControlRefreshTest, ARowThatCannotBeReplacedIsAFailureAndLeavesTheContext) {
    // Makes the insert fail inside the database while the old row stays readable. The check on the
    // id below shows that the old row survives the failed replacement.
    execute(
        QStringLiteral("CREATE TRIGGER refuse_registrations BEFORE INSERT ON registration_schema "
                       "BEGIN SELECT RAISE(ABORT, 'registrations are read-only'); END;"));
    Json reply = registrationReply(kCode.toStdString());
    reply["tenantName"] = "Not stored";
    replyWith(200, reply);

    const auto result = refresh();
    // Dropped before the first ASSERT, which could leave the test early and skip this.
    execute(QStringLiteral("DROP TRIGGER refuse_registrations;"));

    ASSERT_TRUE(result.isLeft());
    EXPECT_TRUE(result.left().is<DBFailure>());
    EXPECT_TRUE(result.left().detail().contains(QStringLiteral("read-only")))
        << result.left().detail().toStdString();
    EXPECT_EQ(registrationRow().integer("id"), registrationId);
    EXPECT_EQ(Storage::tenantName(), QStringLiteral("Harrowgate Vale District Council"));
}

TEST_F(ControlRefreshTest, AReplyThatCannotBeReadIsAnError) {
    Json noLocation = registrationReply(kCode.toStdString());
    noLocation.erase("location");
    replyWith(200, noLocation);
    // Unlike a refused refresh, this comes as an exception and not as a left result.
    EXPECT_ANY_THROW(refresh());
    EXPECT_EQ(registrationRow().integer("id"), registrationId);
}

}  // namespace
}  // namespace tarnwell::testing
