/*
 * Runs an ApiDatasource of a one-field entity against the fixture's server and checks what post,
 * put and the list make of its answers. A test scripts a reply with addFault, runs the coroutine
 * to its end with finish, then compares the entity, the ApiException or the number of sign-outs.
 * Post and put turn an unwanted status into an ApiException, while the list reads some of the same
 * statuses as having no instances. Scripted replies stay in force between calls, so the table
 * tests clear them before each row.
 */
#include "core/data/datasource/remote/api_datasource.h"

#include <QCoroTask>

#include "core/data/datasource/remote/rest_client_fixture.h"
#include "features/authentication/domain/repositories/i_external_authentication_repository.h"
#include "task_outcome.h"

namespace tarnwell::testing {

namespace {

using Json = nlohmann::ordered_json;

// The defaulted equality lets a test compare a whole entity in one EXPECT_EQ.
struct Instance {
    QString code;
    bool operator==(const Instance&) const = default;
};

// Gets the data part of an answer, not the envelope around it. The parameter is spelled
// tarnwell::Json because plain Json here is the alias above.
Instance readInstance(const tarnwell::Json& json) {
    return {json::requireString(json, "code")};
}

// Stands in for the sign-in side and counts log-outs, the one effect these tests look at.
class CountingAuthentication final : public IExternalAuthenticationRepository {
public:
    int logOuts = 0;
    [[nodiscard]] QCoro::Task<Either<AnyFailure, QString>> getAuthenticatedToken() override {
        const QString token = QStringLiteral("unused");
        co_return Right(token);
    }
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> logOut() override {
        ++logOuts;
        co_return Right();
    }
};

// The source is taken by value so that the coroutine's frame keeps it alive across the wait;
// callers pass a temporary.
[[nodiscard]] QCoro::Task<Instance> postOnce(std::shared_ptr<ApiDatasource<Instance>> source,
                                             Json body) {
    co_return co_await source->post(std::move(body));
}

[[nodiscard]] QCoro::Task<Instance> putOnce(std::shared_ptr<ApiDatasource<Instance>> source,
                                            Json body) {
    co_return co_await source->put(std::move(body));
}

[[nodiscard]] QCoro::Task<std::vector<Instance>> listOnce(
    std::shared_ptr<ApiDatasource<Instance>> source) {
    co_return co_await source->getEntityList();
}

// The status is repeated inside the body, next to the data. Passing nullptr as data gives an
// envelope whose data is null.
Json envelopeWith(int status, Json data) {
    return Json{{"version", "1"}, {"statusCode", status}, {"message", "m"}, {"data", data}};
}

}  // namespace

class ApiDatasourceTest : public RestClientTest {
protected:
    std::shared_ptr<ApiDatasource<Instance>> source() {
        // Every call builds a new data source, but they share one authentication object, so its
        // count spans the whole test.
        return std::make_shared<ApiDatasource<Instance>>(client(), &readInstance, authentication);
    }

    // The ApiException a call ends with, or nothing when it ends otherwise.
    template <typename Call>
    static std::optional<ApiException> apiExceptionOf(Call call) {
        // Another type of exception is not caught here and leaves the function, so it is not
        // mistaken for a call that succeeded.
        try {
            call();
        } catch (const ApiException& error) {
            return error;
        }
        return std::nullopt;
    }

    std::shared_ptr<CountingAuthentication> authentication =
        std::make_shared<CountingAuthentication>();
};

TEST_F(ApiDatasourceTest, PostAndPutReadTheEntityFromData) {
    server->addFault(Json{{"method", "POST"},
                          {"path", "/api/"},
                          {"status", 201},
                          {"body", envelopeWith(201, Json{{"code", "HVDC"}})}});
    EXPECT_EQ(finish(postOnce(source(), Json{{"device", "d"}})), Instance{"HVDC"});
    // The POST reply is still scripted; this one differs by its method, so the two do not collide.
    server->addFault(Json{{"method", "PUT"},
                          {"path", "/api/"},
                          {"status", 200},
                          {"body", envelopeWith(200, Json{{"code", "CTRL"}})}});
    EXPECT_EQ(finish(putOnce(source(), Json::object())), Instance{"CTRL"});
}

// Who refuses the status decides the message. A 401 to a post is thrown by the client and keeps
// the transport's message, while a 401 to a put is handed back by the client and then refused as
// "Api put failed". A dropped connection has no status and is reported as 500.
TEST_F(ApiDatasourceTest, PostAndPutFailureTable) {
    const struct {
        const char* name;
        Json fault;
        bool put;
        int expectedCode;
        const char* expectedMessage;  // null: the transport error's own message
    } cases[] = {
        {"post 202", Json{{"method", "POST"}, {"path", "/api/"}, {"status", 202}}, false, 202,
         "Api post failed"},
        {"put 202", Json{{"method", "PUT"}, {"path", "/api/"}, {"status", 202}}, true, 202,
         "Api put failed"},
        {"post 401", Json{{"method", "POST"}, {"path", "/api/"}, {"status", 401}}, false, 401,
         nullptr},
        {"put 404", Json{{"method", "PUT"}, {"path", "/api/"}, {"status", 404}}, true, 404,
         "Api put failed"},
        {"put 401", Json{{"method", "PUT"}, {"path", "/api/"}, {"status", 401}}, true, 401,
         "Api put failed"},
        {"post 503", Json{{"method", "POST"}, {"path", "/api/"}, {"status", 503}}, false, 503,
         nullptr},
        {"put 500", Json{{"method", "PUT"}, {"path", "/api/"}, {"status", 500}}, true, 500,
         nullptr},
        {"post dropped", Json{{"method", "POST"}, {"path", "/api/"}, {"drop", true}}, false, 500,
         nullptr},
        {"put dropped", Json{{"method", "PUT"}, {"path", "/api/"}, {"drop", true}}, true, 500,
         nullptr},
    };
    for (const auto& testCase : cases) {
        server->clearFaults();
        server->addFault(testCase.fault);
        auto call = [&] {
            testCase.put ? finish(putOnce(source(), Json::object()))
                         : finish(postOnce(source(), Json::object()));
        };
        const auto error = apiExceptionOf(call);
        ASSERT_TRUE(error.has_value()) << testCase.name;
        EXPECT_EQ(error->responseCode(), testCase.expectedCode) << testCase.name;
        if (testCase.expectedMessage != nullptr) {
            EXPECT_EQ(error->message(), testCase.expectedMessage) << testCase.name;
        } else {
            // The transport's wording is left open; it only must not be the data source's own
            // text.
            EXPECT_FALSE(error->message().startsWith("Api ")) << testCase.name;
        }
    }
    // Unlike the list, a post or put answered with 401 does not sign the user out.
    EXPECT_EQ(authentication->logOuts, 0);
}

TEST_F(ApiDatasourceTest, PostWithNullDataFailsInTheReading) {
    server->addFault(Json{{"method", "POST"},
                          {"path", "/api/"},
                          {"status", 200},
                          {"body", envelopeWith(200, nullptr)}});
    // The reader is given null and throws; that error comes through as it is, not as an
    // ApiException.
    EXPECT_THROW(finish(postOnce(source(), Json::object())), JsonTypeError);
}

TEST_F(ApiDatasourceTest, ListReadsEveryEntityInTheServersOrder) {
    // No reply is scripted, so this is the fixture server's own list.
    const auto instances = finish(listOnce(source()));
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_EQ(instances[0], Instance{"HVDC-PROD"});
    EXPECT_EQ(instances[1], Instance{"HVDC-TEST"});
}

// The status decides before the body does: the 202 row carries an instance, X, and still gives an
// empty list.
TEST_F(ApiDatasourceTest, ListAnswersThatMeanNoInstancesGiveAnEmptyList) {
    const struct {
        const char* name;
        Json fault;
        int logOuts;
    } cases[] = {
        {"200 with null data", Json{{"status", 200}, {"body", envelopeWith(200, nullptr)}}, 0},
        {"202", Json{{"status", 202}, {"body", envelopeWith(202, Json::array({{{"code", "X"}}}))}},
         0},
        {"404", Json{{"status", 404}}, 0},
        {"401 signs out", Json{{"status", 401}}, 1},
    };
    for (const auto& testCase : cases) {
        server->clearFaults();
        // The rows are const, so the method and path they share are added to a copy.
        Json fault = testCase.fault;
        fault["method"] = "GET";
        fault["path"] = "/api/";
        server->addFault(fault);
        // Reset for each row, or the sign-out of one would count in the next.
        authentication->logOuts = 0;
        EXPECT_TRUE(finish(listOnce(source())).empty()) << testCase.name;
        EXPECT_EQ(authentication->logOuts, testCase.logOuts) << testCase.name;
    }
}

TEST_F(ApiDatasourceTest, ListFailsInsteadOfClaimingNoAccessWhenTheServerCannotAnswer) {
    const struct {
        const char* name;
        Json fault;
        int code;
    } cases[] = {
        {"503", Json{{"status", 503}}, 503},
        {"500", Json{{"status", 500}}, 500},
        {"dropped", Json{{"drop", true}}, 500},
    };
    for (const auto& testCase : cases) {
        server->clearFaults();
        Json fault = testCase.fault;
        fault["method"] = "GET";
        fault["path"] = "/api/";
        server->addFault(fault);
        // An empty list here would read as having no instances, so the call must throw; a lost
        // connection again counts as 500.
        const auto error = apiExceptionOf([&] { finish(listOnce(source())); });
        ASSERT_TRUE(error.has_value()) << testCase.name;
        EXPECT_EQ(error->responseCode(), testCase.code) << testCase.name;
    }
    EXPECT_EQ(authentication->logOuts, 0);
}

}  // namespace tarnwell::testing
