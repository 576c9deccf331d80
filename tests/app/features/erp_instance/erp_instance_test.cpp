/*
 * Tests the list of ERP instances, from its ordering and parsing up to the use case that fetches
 * it. The first three tests work on values alone: picker order, codes usable as folder names, and
 * JSON. The others use the registration fixture, whose server takes the requests and whose account
 * counts sign-outs, and run the use case through list(). Lists are compared through listedOf(),
 * which also checks that no ids came along.
 */
#include <gtest/gtest.h>

#include "core/domain/erp_instance_code.h"
#include "features/authentication/features/registration/support/registration_fixture.h"
#include "features/authentication/features/registration/support/registration_replies.h"
#include "features/erp_instance/data/repositories/erp_instance_repository.h"
#include "features/erp_instance/domain/usecases/get_erp_instance_list_use_case.h"

namespace tarnwell::testing {
namespace {

struct Listed {
    QString code;
    QString name;
    std::optional<QString> tenantName;
    bool operator==(const Listed&) const = default;
};

// Uses EXPECT, since ASSERT returns without a value and would not compile in a function that
// returns a vector. A list compared through this helper is thereby also checked for carrying no id
// and no tenant id.
std::vector<Listed> listedOf(const std::vector<ErpInstance>& instances) {
    std::vector<Listed> listed;
    for (const ErpInstance& instance : instances) {
        EXPECT_EQ(instance.id(), std::nullopt);
        EXPECT_EQ(instance.tenantId(), std::nullopt);
        listed.push_back({instance.code(), instance.name(), instance.tenantName()});
    }
    return listed;
}

TEST(ErpInstanceOrderTest, ByTenantNameByCodeUnitThenByCodeAndNamedByCode) {
    const auto server = [](const char* code, const char* name, std::optional<QString> tenant) {
        return ErpInstance(std::nullopt, std::nullopt, QString::fromLatin1(code),
                           QString::fromLatin1(name), std::move(tenant));
    };
    // Code unit order puts upper case first: 'Z' is 0x5A and 'a' is 0x61, so Zed comes before
    // acme. Within Zed, A comes before B although B was given first. An instance without a tenant
    // goes last, and each name is replaced by its code, as Beta becomes B.
    const std::vector<ErpInstance> listed = ErpInstanceRepository::inPickerOrder({
        server("B", "Beta", QStringLiteral("Zed")),
        server("A", "Alpha", QStringLiteral("Zed")),
        server("N", "No tenant", std::nullopt),
        server("L", "Lower", QStringLiteral("acme")),
        server("C", "Gamma", QStringLiteral("Acme")),
    });
    EXPECT_EQ(listedOf(listed), (std::vector<Listed>{{"C", "C", QStringLiteral("Acme")},
                                                     {"A", "A", QStringLiteral("Zed")},
                                                     {"B", "B", QStringLiteral("Zed")},
                                                     {"L", "L", QStringLiteral("acme")},
                                                     {"N", "N", std::nullopt}}));
}

TEST(ErpInstanceCodeTest, OnlyCodesThatCanNameAFolderAreSafe) {
    // Near misses that must stay allowed: CONSOLE merely starts like a device name, COM10 has two
    // digits, and in nul_x the name goes on without a dot.
    for (const char* code :
         {"HVDC-PROD", "a", "env_2.test", "X9", "CONSOLE", "COM10", "nul_x", "a.b.c"}) {
        EXPECT_TRUE(ErpInstanceCode::isSafe(QString::fromLatin1(code))) << code;
    }
    for (const char* code :
         {"", "..", ".hidden", "a/b", "a\\b", "-rf", "C:", "a b", "a%2Fb", "tab\t", "ümlaut"}) {
        EXPECT_FALSE(ErpInstanceCode::isSafe(QString::fromUtf8(code))) << code;
    }
    // Names Windows does not keep as folders of their own: a trailing dot is dropped, so
    // "HVDC." would share the folder of "HVDC", and device names open the device.
    for (const char* code :
         {"HVDC.", "a..", "NUL", "con", "Aux", "prn", "COM1", "lpt9", "nul.txt", "Com3.prod"}) {
        EXPECT_FALSE(ErpInstanceCode::isSafe(QString::fromLatin1(code))) << code;
    }
    // A code of 65 characters is too long, even though the character itself is allowed.
    EXPECT_FALSE(ErpInstanceCode::isSafe(QString(65, QLatin1Char('a'))));
}

TEST(ErpInstanceJsonTest, ReadsCodeNameAndTenantNameOnly) {
    // The ids in the input are dropped, not rejected: the result equals an instance built without
    // them. A null tenant name reads like one that was never given, yet toJson() writes it out as
    // null.
    const ErpInstance read = ErpInstance::fromJson(
        Json::parse(R"({"id": 5, "tenantId": 2, "code": "C", "name": "N", "tenantName": null})"));
    EXPECT_EQ(read,
              ErpInstance(std::nullopt, std::nullopt, QStringLiteral("C"), QStringLiteral("N")));
    EXPECT_EQ(read.toJson().dump(), R"({"code":"C","name":"N","tenantName":null})");
    // Both code and name are required strings; a missing name fails with the same error as a
    // number in place of the code.
    EXPECT_THROW(ErpInstance::fromJson(Json::parse(R"({"code": "C"})")), JsonTypeError);
    EXPECT_THROW(ErpInstance::fromJson(Json::parse(R"({"code": 1, "name": "N"})")), JsonTypeError);
}

class ErpInstanceListTest : public RegistrationTest {
protected:
    static Either<AnyFailure, std::vector<ErpInstance>> list() {
        return finish(sl().get<GetErpInstanceListUseCase>()->call(NoParams{}));
    }
};

TEST_F(ErpInstanceListTest, EachAccountGetsItsOwnInstancesInThePickersOrder) {
    EXPECT_EQ(listedOf(list().right()),
              (std::vector<Listed>{
                  {"HVDC-PROD", "HVDC-PROD", QStringLiteral("Harrowgate Vale District Council")}}));

    account->signInAs(FakeAccountRepository::kTomasOid, QStringLiteral("Tomas Reyburn"));
    EXPECT_EQ(listedOf(list().right()),
              (std::vector<Listed>{
                  {"BMWT-DEV", "BMWT-DEV", QStringLiteral("Bramblemoor Water Trust")},
                  {"BMWT-PROD", "BMWT-PROD", QStringLiteral("Bramblemoor Water Trust")},
                  {"HVDC-TEST", "HVDC-TEST", QStringLiteral("Harrowgate Vale District Council")}}));

    // The account the picker sends to the no-access screen.
    account->signInAs(FakeAccountRepository::kWrenOid, QStringLiteral("Wren Calloway"));
    const auto none = list();
    // An account without instances is a success with an empty list, so the caller can tell it from
    // a failed request.
    ASSERT_TRUE(none.isRight());
    EXPECT_EQ(listedOf(none.right()), std::vector<Listed>{});

    // Three calls of list() make three requests, so the list is fetched anew for each account.
    const auto requests = requestsTo("/api/");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].at("target"), "/api/") << "no query, no ERP instance code";
    EXPECT_FALSE(requests[0].at("headers").contains("x-orvale-registration-code"));
}

TEST_F(ErpInstanceListTest, AnswersWithoutInstancesGiveAnEmptyListAnd401SignsOut) {
    // The right side comes back empty in all five cases, even for the 202 whose body holds an
    // entry. The 401 shows up in the sign-out count, not as a failure.
    const struct {
        const char* name;
        Json fault;
        int logOuts;
    } cases[] = {
        {"200 without data", {{"status", 200}, {"body", R"({"statusCode":200})"}}, 0},
        {"200 with null data", {{"status", 200}, {"body", envelopeOf(200, nullptr)}}, 0},
        // A 204 carries no body, or the connection it came on goes astray.
        {"204", {{"status", 204}, {"body", ""}}, 0},
        {"202 with entries",
         {{"status", 202},
          {"body", envelopeOf(202, Json::array({{{"code", "X"}, {"name", "Y"}}}))}},
         0},
        {"401", {{"status", 401}}, 1},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The counter lives on the account across the loop, so it starts at zero again for each
        // case.
        account->logOuts = 0;
        Json fault = testCase.fault;
        fault["method"] = "GET";
        fault["path"] = "/api/";
        fault["times"] = 1;
        server().addFault(fault);

        const auto result = list();

        ASSERT_TRUE(result.isRight());
        EXPECT_TRUE(result.right().empty());
        EXPECT_EQ(account->logOuts, testCase.logOuts);
    }
}

// Unlike a 401, a 500 reaches the caller as a failure and leaves a crash report.
TEST_F(ErpInstanceListTest, AServerErrorIsAFailureAndDoesNotSignOut) {
    server().addFault({{"method", "GET"}, {"path", "/api/"}, {"status", 500}, {"times", 1}});
    const auto result = list();
    ASSERT_TRUE(result.isLeft());
    EXPECT_TRUE(result.left().is<ApiFailure>());
    EXPECT_EQ(account->logOuts, 0);
    EXPECT_FALSE(crashReports.reports.empty());
}

TEST_F(ErpInstanceListTest, ARegisteredDeviceSendsItsRegistrationCodeWithTheList) {
    // The header takes its value from the stored registration; without one, as in the test of the
    // accounts above, it is left out.
    SharedPreferences::instance().setString(RegistrationLocalStorage::kRegistrationCode,
                                            QStringLiteral("REG-7"));
    SharedPreferences::instance().setString(RegistrationLocalStorage::kErpInstanceCode,
                                            QStringLiteral("HVDC-PROD"));
    RegistrationLocalStorage::openStore();

    ASSERT_TRUE(list().isRight());

    const auto requests = requestsTo("/api/");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].at("headers").at("x-orvale-registration-code"), "REG-7");
}

}  // namespace
}  // namespace tarnwell::testing
