/*
 * Checks that tenants, ERP instances and users are stored once under their natural key and keep
 * what was stored first. The helpers fetch use cases from the service locator, run them to the end
 * and hand back the stored id, so a repeated registration shows as an equal id. The tests then
 * look at the tables or use the lookup use cases to see which values were kept. Failures are
 * covered in both forms the code uses: exceptions that pass through the helpers, and a left result
 * that holds a failure.
 */
#include <gtest/gtest.h>

#include "core/features/tenant/domain/usecases/register_tenant_use_case.h"
#include "core/features/user/domain/usecases/is_user_registered_use_case.h"
#include "core/features/user/domain/usecases/register_user_use_case.h"
#include "features/erp_instance/domain/usecases/register_erp_instance_use_case.h"
#include "features/authentication/features/registration/support/registration_fixture.h"

namespace tarnwell::testing {
namespace {

// Makes a complete registration from three values and derives the rest: the instance code "A"
// gives the registration code "REG-A" and the instance name "A name". Tests that need a gap reset
// a field afterwards.
Registration fromServer(const QString& tenantCode, const QString& tenantName,
                        const QString& erpInstanceCode) {
    return Registration{.registrationCode = QStringLiteral("REG-") + erpInstanceCode,
                        .erpInstanceCode = erpInstanceCode,
                        .erpInstanceName = erpInstanceCode + QStringLiteral(" name"),
                        .tenantCode = tenantCode,
                        .tenantName = tenantName};
}

class AccountRecordsTest : public RegistrationTest {
protected:
    // Gives the id from the right side of the result. Exceptions thrown on the way pass through,
    // which the EXPECT_THROW checks below depend on.
    static std::int64_t registerTenant(const Registration& registration) {
        RegisterTenantParams params{registration.tenantCode, registration.tenantName};
        return finish(sl().get<RegisterTenantUseCase>()->call(params)).right();
    }
    // The tenant id is passed separately from the registration, so a test can pair one
    // registration with different tenants.
    static std::int64_t registerErpInstance(const Registration& registration, qint64 tenantId) {
        RegisterErpInstanceParams params{registration, tenantId};
        return finish(sl().get<RegisterErpInstanceUseCase>()->call(params)).right();
    }
    static std::int64_t registerUser() {
        return finish(sl().get<RegisterUserUseCase>()->call(NoParams{})).right();
    }
};

TEST_F(AccountRecordsTest, ATenantIsFoundByItsCodeAndNeverRenamed) {
    const std::int64_t first = registerTenant(
        fromServer(QStringLiteral("HVDC"), QStringLiteral("Harrowgate"), QStringLiteral("A")));
    const std::int64_t again = registerTenant(
        fromServer(QStringLiteral("HVDC"), QStringLiteral("Renamed"), QStringLiteral("B")));
    const std::int64_t other = registerTenant(
        fromServer(QStringLiteral("BMWT"), QStringLiteral("Bramblemoor"), QStringLiteral("C")));

    // Same code, so the second call returns the first id although its name is "Renamed". Three
    // calls therefore leave two rows, and the lookup below still gives the name from the first
    // call.
    EXPECT_EQ(again, first);
    EXPECT_NE(other, first);
    EXPECT_EQ(count(QStringLiteral("tenant_schema")), 2);
    const auto stored =
        finish(sl().get<GetOptionalTenantByCodeUseCase>()->call(QStringLiteral("HVDC")));
    EXPECT_EQ(stored.right(), Tenant(first, QStringLiteral("HVDC"), QStringLiteral("Harrowgate")));
}

TEST_F(AccountRecordsTest, ARegistrationWithoutTenantOrInstanceNamesStoresNothing) {
    Registration noTenantName = fromServer(QStringLiteral("HVDC"), QStringLiteral("Harrowgate"),
                                           QStringLiteral("HVDC-PROD"));
    noTenantName.tenantName.reset();
    Registration noTenantCode = noTenantName;
    // The copy was taken after the name had been reset, so the name is put back here. That leaves
    // the code as the one missing value, and each check fails for a single reason.
    noTenantCode.tenantName = QStringLiteral("Harrowgate");
    noTenantCode.tenantCode.reset();
    EXPECT_THROW(registerTenant(noTenantName), std::invalid_argument);
    EXPECT_THROW(registerTenant(noTenantCode), std::invalid_argument);

    Registration noInstanceName = fromServer(QStringLiteral("HVDC"), QStringLiteral("Harrowgate"),
                                             QStringLiteral("HVDC-PROD"));
    noInstanceName.erpInstanceName.reset();
    // The tenant id is given, so the missing instance name is what makes this throw. The counts
    // that follow show that the refused calls left no rows behind.
    EXPECT_THROW(registerErpInstance(noInstanceName, 1), std::invalid_argument);
    EXPECT_EQ(count(QStringLiteral("tenant_schema")), 0);
    EXPECT_EQ(count(QStringLiteral("erp_instance_schema")), 0);
}

TEST_F(AccountRecordsTest, AnErpInstanceIsFoundByItsCodeWhateverTenantTheRegistrationNames) {
    const Registration registration = fromServer(
        QStringLiteral("HVDC"), QStringLiteral("Harrowgate"), QStringLiteral("HVDC-PROD"));
    const std::int64_t first = registerErpInstance(registration, 7);
    // The instance code alone decides the match: the second call names tenant 8, gets the first id
    // back, and the row keeps tenant 7.
    const std::int64_t again = registerErpInstance(registration, 8);

    EXPECT_EQ(again, first);
    const SqlRows rows = select(QStringLiteral("SELECT * FROM erp_instance_schema"));
    // Must be an ASSERT, since rows[0] is read next and would be out of range in an empty result.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].integer(QStringLiteral("tenant_id")), 7);
    const auto stored =
        finish(sl().get<GetOptionalErpInstanceByCodeUseCase>()->call(QStringLiteral("HVDC-PROD")))
            .right();
    ASSERT_TRUE(stored.has_value());
    // The registration named a tenant, yet the instance read back has no tenant name; the text
    // form shows the gap as null.
    EXPECT_EQ(stored->tenantName(), std::nullopt);
    EXPECT_TRUE(stored->toString().endsWith(QStringLiteral("tenantName: null)")))
        << stored->toString().toStdString();
}

TEST_F(AccountRecordsTest, TheSignedInUserIsStoredOnceAndKnownByOid) {
    // Runs the query afresh on each call, so the same question can be put before and after the
    // user is stored.
    const auto isRegistered = [] {
        return finish(sl().get<IsUserRegisteredUseCase>()->call(
                          UniqueUsernameParam{FakeAccountRepository::kAdaOid}))
            .right();
    };
    EXPECT_FALSE(isRegistered());

    const std::int64_t first = registerUser();
    // Same oid under a changed display name: registering again must return the first id and leave
    // the stored name as it was.
    account->signInAs(FakeAccountRepository::kAdaOid, QStringLiteral("Ada P. Renamed"));
    EXPECT_EQ(registerUser(), first);

    EXPECT_TRUE(isRegistered());
    const auto stored =
        finish(sl().get<GetOptionalByOidUseCase>()->call(FakeAccountRepository::kAdaOid)).right();
    EXPECT_EQ(stored, User(first, FakeAccountRepository::kAdaOid, QStringLiteral("Ada Pennick")));
    // The id counts in equality, so the stored user differs from one with the same oid and name
    // but no id.
    EXPECT_NE(stored,
              User(std::nullopt, FakeAccountRepository::kAdaOid, QStringLiteral("Ada Pennick")));
}

TEST_F(AccountRecordsTest, AFailedUserQueryIsAFailureWithTheErrorsText) {
    // Moving the table away makes the query fail inside the database. It is renamed back before
    // the first ASSERT, which would otherwise leave the test early with the table still missing.
    execute(QStringLiteral("ALTER TABLE user_schema RENAME TO user_schema_away;"));
    const auto result = finish(sl().get<IsUserRegisteredUseCase>()->call(
        UniqueUsernameParam{FakeAccountRepository::kAdaOid}));
    execute(QStringLiteral("ALTER TABLE user_schema_away RENAME TO user_schema;"));

    ASSERT_TRUE(result.isLeft());
    EXPECT_TRUE(result.left().is<DBFailure>());
    EXPECT_TRUE(result.left().message().startsWith(
        QStringLiteral("Query oid from db failed on exception: ")))
        << result.left().message().toStdString();
    EXPECT_TRUE(result.left().message().contains(QStringLiteral("user_schema")));
    // The failure is handed to the caller and also reported, exactly once.
    EXPECT_EQ(crashReports.reports.size(), 1u);
}

TEST_F(AccountRecordsTest, WithoutASignedInUserTheUserRegistrationFails) {
    account->signedIn = false;
    // A missing sign-in surfaces as an exception, not as a left result, and no user row is
    // written.
    EXPECT_THROW(registerUser(), CustomException);
    EXPECT_EQ(count(QStringLiteral("user_schema")), 0);
}

// Uses no fixture because the entity needs no database. A tenant without an id prints and
// serialises it as null, and is unequal to the same tenant with id 4.
TEST(TenantTest, TextFormAndEqualityCoverTheId) {
    const Tenant unsaved(std::nullopt, QStringLiteral("HVDC"), QStringLiteral("Harrowgate"));
    EXPECT_EQ(unsaved.toString(), QStringLiteral("Tenant(id: null, code: HVDC, name: Harrowgate)"));
    EXPECT_NE(unsaved, Tenant(4, QStringLiteral("HVDC"), QStringLiteral("Harrowgate")));
    EXPECT_EQ(unsaved.toJson().dump(), R"({"id":null,"code":"HVDC","name":"Harrowgate"})");
}

}  // namespace
}  // namespace tarnwell::testing
