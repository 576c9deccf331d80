/*
 * Checks the HTTP client below the data sources: the address, headers and body it sends, and how
 * it reports each kind of answer. Tests set the stored registration and token, script the server's
 * replies, run one call to its end and then look at the request the server recorded or at the
 * result. The verbs fail differently: get gives an Either whose left side is an ApiFailure, while
 * put, post and the list throw HttpClientException. Get and put hand back statuses below 500, but
 * post and the list accept only 2xx. Post and the list go to the base address, get and put with a
 * path below the registered instance.
 */
#include "core/data/datasource/remote/rest_api.h"

#include <QCoroTask>

#include "core/data/datasource/remote/http_client_exception.h"
#include "core/data/datasource/remote/rest_client_fixture.h"
#include "core/error/authenticated_token_not_found_exception.h"
#include "task_outcome.h"

namespace tarnwell::testing {

namespace {

using Json = nlohmann::ordered_json;

// Parameters are taken by value in these wrappers so that the coroutine's frame owns them until
// the call ends. Of the four, only this one returns failures as a value.
[[nodiscard]] QCoro::Task<Either<ApiFailure, HttpResponse>> getOnce(
    std::shared_ptr<RestApiClient> api, QString path, std::optional<QueryParameters> query) {
    co_return co_await api->get(std::move(path), std::move(query));
}

[[nodiscard]] QCoro::Task<HttpResponse> putOnce(std::shared_ptr<RestApiClient> api, Json body,
                                                QString path) {
    co_return co_await api->put(std::move(body), std::move(path));
}

// A post takes no path; it goes to the base address the client was made with.
[[nodiscard]] QCoro::Task<HttpResponse> postOnce(std::shared_ptr<RestApiClient> api, Json body) {
    co_return co_await api->post(std::move(body));
}

[[nodiscard]] QCoro::Task<HttpResponse> getListOnce(std::shared_ptr<RestApiClient> api) {
    co_return co_await api->getList();
}

// Limits short enough for a test; a stalled route waits a minute, far longer.
const network::RequestTimeouts kShortLimits{std::chrono::milliseconds(500),
                                            std::chrono::milliseconds(500)};
// With a limit of 500 ms and a wait of 30000 ms, a stall of 60000 ms cannot be taken for a slow
// answer.
constexpr int kStallMs = 60000;
// Long enough for a loaded machine, well short of the stall: a call the limits did not end
// fails the test instead of passing at the stall's end.
constexpr int kLimitWaitMs = 30000;

// Runs a get to its end. A failure of the request comes back on the left, but a missing token or a
// broken registration still throws out of this call.
Either<ApiFailure, HttpResponse> get(std::shared_ptr<RestApiClient> api, const QString& path,
                                     std::optional<QueryParameters> query = {}) {
    return finish(getOnce(std::move(api), path, std::move(query)));
}

}  // namespace

using RestApiTest = RestClientTest;

// No device is registered here, so the path follows the base directly and the registration header
// is absent.
TEST_F(RestApiTest, UnregisteredGetCarriesOnlyTheTokenAndTheContentType) {
    ASSERT_TRUE(get(client(), "jobs").isRight());
    const Json request = onlyRequest();
    EXPECT_EQ(request["method"], "GET");
    EXPECT_EQ(request["target"], "/api/jobs");
    EXPECT_EQ(request["headers"]["authorization"], "Bearer token-123");
    EXPECT_EQ(request["headers"]["content-type"], "application/json");
    EXPECT_FALSE(request["headers"].contains("x-orvale-registration-code"));
}

TEST_F(RestApiTest, AddressesFollowTheRegistration) {
    registerDevice("HVDC-PROD");
    // A post goes to a client made for one endpoint; this one stands in for it.
    server->addFault(Json{{"method", "POST"}, {"path", "/api/"}, {"status", 201}});
    // The instance code goes between base and path only when there is a path: "jobs" becomes
    // /api/HVDC-PROD/jobs, and an empty path stays /api/. A query entry without a value is sent as
    // its bare name, so requestToken has no equals sign.
    const struct {
        const char* name;
        std::function<void(std::shared_ptr<RestApiClient>)> send;
        const char* method;
        const char* target;
    } cases[] = {
        {"get inserts the code",
         [](auto api) {
             get(api, "jobs", QueryParameters{{"limit", "5"}, {"requestToken", {}}});
         },
         "GET", "/api/HVDC-PROD/jobs?limit=5&requestToken"},
        {"put with a path inserts the code",
         [](auto api) {
             finish(putOnce(api, Json{{"a", 1}}, "jobs"));
         },
         "PUT", "/api/HVDC-PROD/jobs"},
        {"put with an empty path addresses the base itself",
         [](auto api) {
             finish(putOnce(api, Json{{"a", 1}}, ""));
         },
         "PUT", "/api/"},
        {"post addresses the base itself",
         [](auto api) {
             finish(postOnce(api, Json{{"a", 1}}));
         },
         "POST", "/api/"},
    };
    for (const auto& testCase : cases) {
        // Drops the request of the row before, so that only this row's is looked at.
        server->clearRequests();
        auto api = client();
        if (std::string(testCase.method) == "POST") {
            finish(api->init());  // the data source does this before a post
        }
        testCase.send(api);
        const Json request = onlyRequest();
        EXPECT_EQ(request["method"], testCase.method) << testCase.name;
        EXPECT_EQ(request["target"], testCase.target) << testCase.name;
        // The registration header goes out even where the address leaves out the instance code, as
        // for the post and the put to the base.
        EXPECT_EQ(request["headers"]["x-orvale-registration-code"], "REG-7") << testCase.name;
        EXPECT_EQ(request["headers"]["authorization"], "Bearer token-123") << testCase.name;
    }
}

TEST_F(RestApiTest, BodiesAreSentAsJson) {
    finish(putOnce(client(), Json{{"name", "Ada"}, {"size", 174.0}}, ""));
    // Comparing the text, not parsed JSON, also fixes the order of the keys and the ".0" of a
    // whole-valued double, which must not shrink to 174.
    EXPECT_EQ(onlyRequest()["body"], R"({"name":"Ada","size":174.0})");
}

TEST_F(RestApiTest, ListGoesToTheBaseAddressEvenWhenRegistered) {
    registerDevice("HVDC-PROD");
    auto api = client();
    // The list is asked for after init, in the same order as for a post.
    finish(api->init());
    const HttpResponse response = finish(getListOnce(api));
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body["data"].size(), 2u);
    EXPECT_EQ(onlyRequest()["target"], "/api/");
}

// A code read back from the settings goes into addresses only when it could have been
// registered; any other is no registration, so neither the code nor the registration is sent.
TEST_F(RestApiTest, AStoredErpInstanceCodeThatCannotNameAFolderIsNoRegistration) {
    // Put into an address, these would change its meaning: "A/B" makes two folders, ".." climbs
    // out of the base and "A?B" starts a query.
    for (const char* code : {"..", ".", "A/B", "A?B", "A B#1", "../jobs", ""}) {
        SCOPED_TRACE(code);
        server->clearRequests();
        registerDevice(code);
        auto api = client();
        // The get still succeeds; an unusable code makes the client act as unregistered instead of
        // failing.
        ASSERT_TRUE(get(api, "jobs").isRight());
        const Json request = onlyRequest();
        EXPECT_EQ(request["target"], "/api/jobs");
        EXPECT_FALSE(request["headers"].contains("x-orvale-registration-code"));
        EXPECT_FALSE(api->erpInstanceCode().has_value());
    }
}

// The reply is released only after Qt has finished with it: a scheme Qt cannot speak ends the
// reply while it is still being delivered.
TEST_F(RestApiTest, ABaseAddressThatIsNotHttpFailsWithoutSendingAnything) {
    // One scheme that is not HTTP, one address with no scheme, and one spoiled by a leading
    // quotation mark.
    for (const char* base : {"ftp://127.0.0.1/api/", "127.0.0.1/api/", "\"http://127.0.0.1/api/"}) {
        SCOPED_TRACE(base);
        // The same bad base is reported in two ways: get gives a left side with its fixed message,
        // and post throws.
        const auto result = get(client(QString::fromLatin1(base)), "jobs");
        ASSERT_TRUE(result.isLeft());
        EXPECT_EQ(result.left().message(),
                  "HttpClientException throws while making a GET request.");
        EXPECT_THROW(finish(postOnce(client(QString::fromLatin1(base)), Json::object())),
                     HttpClientException);
    }
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(RestApiTest, SignedOutClientDropsTheRegistrationItSentBefore) {
    registerDevice("HVDC-PROD");
    // The same client is used before and after the sign-out, so a registration it kept from the
    // first request would show in the second.
    auto api = client();
    get(api, "jobs");
    signOut();
    // The first request rightly carried the registration and must not be the one examined.
    server->clearRequests();
    get(api, "jobs");
    const Json request = onlyRequest();
    EXPECT_EQ(request["target"], "/api/jobs");
    EXPECT_FALSE(request["headers"].contains("x-orvale-registration-code"));
    EXPECT_FALSE(api->erpInstanceCode().has_value());
}

TEST_F(RestApiTest, ANewRegistrationIsSentFromTheNextRequest) {
    registerDevice("HVDC-PROD");
    auto api = client();
    get(api, "jobs");
    // The client already exists and has sent a request under HVDC-PROD, so this passes only if the
    // registration is read again for the next one.
    registerDevice("HVDC-TEST");
    server->clearRequests();
    get(api, "jobs");
    EXPECT_EQ(onlyRequest()["target"], "/api/HVDC-TEST/jobs");
}

// The line is drawn at 500: a 404 comes back on the right with its status for the caller to judge,
// a 500 becomes a failure on the left.
TEST_F(RestApiTest, GetHandsBackStatusesBelow500AndFailsOnTheOthers) {
    const struct {
        int status;
        bool handedBack;
    } cases[] = {{200, true}, {201, true}, {202, true}, {404, true}, {500, false}, {503, false}};
    for (const auto& [status, handedBack] : cases) {
        server->clearFaults();
        server->addFault(Json{{"method", "GET"}, {"path", "/api/jobs"}, {"status", status}});
        const auto result = get(client(), "jobs");
        ASSERT_EQ(result.isRight(), handedBack) << status;
        if (handedBack) {
            EXPECT_EQ(result.right().statusCode, status);
            // The scripted reply names no body, so this reads the status from the envelope the
            // server fills in itself.
            EXPECT_EQ(result.right().body["statusCode"], status);
        } else {
            EXPECT_EQ(result.left().message(),
                      "HttpClientException throws while making a GET request.");
            // The message is the same for every transport failure; the status can be found only in
            // the detail.
            EXPECT_TRUE(result.left().detail().contains(QString::number(status)))
                << result.left().detail().toStdString();
        }
    }
    // The two are the 500 and 503 rows; the four statuses handed back, 404 among them, are not
    // reported.
    EXPECT_EQ(crashReports.reports, 2) << "each failure is reported";
}

TEST_F(RestApiTest, GetTurnsTransportAndDecodingErrorsIntoFailures) {
    // Limited to one use, so that the malformed reply scripted next is the one the second get
    // meets.
    server->addFault(Json{{"path", "/api/jobs"}, {"drop", true}, {"times", 1}});
    const auto dropped = get(client(), "jobs");
    ASSERT_TRUE(dropped.isLeft());
    EXPECT_EQ(dropped.left().message(), "HttpClientException throws while making a GET request.");

    server->addFault(Json{{"path", "/api/jobs"}, {"malformed", true}, {"times", 1}});
    // The answer arrives but cannot be decoded, which is not a transport error and so has its own
    // message.
    const auto malformed = get(client(), "jobs");
    ASSERT_TRUE(malformed.isLeft());
    EXPECT_EQ(malformed.left().message(), "API get request failed due to unknown issue.");

    // Nothing is expected to listen on port 1, so the connection itself fails.
    const auto refused = get(client("http://127.0.0.1:1/api/"), "jobs");
    ASSERT_TRUE(refused.isLeft());
    EXPECT_EQ(refused.left().message(), "HttpClientException throws while making a GET request.");
}

// A byte that is not UTF-8 inside a text becomes the replacement character, as it always has;
// the text around it and valid multi-byte text come through unchanged.
TEST_F(RestApiTest, GetReadsBodiesWithBytesThatAreNotUtf8) {
    // {"name":"caf\xE9","place":"K\xC5\x8Dwhai"}
    server->addFault(Json{{"path", "/api/jobs"},
                          {"status", 200},
                          {"bodyBase64", "eyJuYW1lIjoiY2Fm6SIsInBsYWNlIjoiS8WNd2hhaSJ9"}});
    const auto result = get(client(), "jobs");
    ASSERT_TRUE(result.isRight());
    // The lone byte E9 is replaced by U+FFFD, which is EF BF BD in UTF-8; the reading does not
    // fail as a whole.
    EXPECT_EQ(result.right().body["name"], "caf\xEF\xBF\xBD");
    // C5 8D is a valid two-byte sequence and must not be replaced.
    EXPECT_EQ(result.right().body["place"], "K\xC5\x8Dwhai");
}

TEST_F(RestApiTest, PostAndListAcceptOnly2xx) {
    // Each reply in this test serves one request, so the next step meets its own status.
    server->addFault(Json{{"method", "POST"}, {"path", "/api/"}, {"status", 202}, {"times", 1}});
    EXPECT_EQ(finish(postOnce(client(), Json::object())).statusCode, 202);

    server->addFault(Json{{"method", "POST"}, {"path", "/api/"}, {"status", 401}, {"times", 1}});
    // Caught by hand because the status the exception carries is checked too; the data source
    // passes it on as its response code.
    try {
        finish(postOnce(client(), Json::object()));
        FAIL() << "a 401 must throw";
    } catch (const HttpClientException& error) {
        EXPECT_EQ(error.statusCode(), 401);
    }

    server->addFault(Json{{"method", "GET"}, {"path", "/api/"}, {"status", 404}, {"times", 1}});
    // The same 404 that get hands back is an error for the list.
    EXPECT_THROW(finish(getListOnce(client())), HttpClientException);
}

// This is why the data source can put its own message on a put refused with 404, while a 503 keeps
// the transport's.
TEST_F(RestApiTest, PutHandsBack4xxAndThrowsOn5xx) {
    server->addFault(Json{{"method", "PUT"}, {"path", "/api/"}, {"status", 404}, {"times", 1}});
    EXPECT_EQ(finish(putOnce(client(), Json::object(), "")).statusCode, 404);
    server->addFault(Json{{"method", "PUT"}, {"path", "/api/"}, {"status", 503}, {"times", 1}});
    EXPECT_THROW(finish(putOnce(client(), Json::object(), "")), HttpClientException);
}

// A server that read the request may have acted on it; sending it again unasked could do the
// same thing twice, so the caller hears of the lost answer instead.
TEST_F(RestApiTest, APutOrPostWhoseConnectionClosesBeforeTheAnswerFailsAndIsSentOnce) {
    registerDevice("HVDC-PROD");
    const struct {
        const char* name;
        const char* method;
        const char* path;
        // Returns the response, so the same call can be expected to throw the first time and give
        // 201 the second.
        std::function<HttpResponse(std::shared_ptr<RestApiClient>)> send;
    } cases[] = {
        {"put with a path", "PUT", "/api/HVDC-PROD/job",
         [](auto api) {
             return finish(putOnce(api, Json{{"Id", 61}}, "job"));
         }},
        {"put to the base address", "PUT", "/api/",
         [](auto api) {
             return finish(putOnce(api, Json{{"Id", 61}}, ""));
         }},
        {"post", "POST", "/api/",
         [](auto api) {
             return finish(postOnce(api, Json{{"Id", 61}}));
         }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        server->clearFaults();
        // Replies are used in the order they were added: this one is spent by the first request,
        // and the 201 below answers from then on.
        server->addFault(Json{{"method", testCase.method},
                              {"path", testCase.path},
                              {"dropBeforeAnswer", true},
                              {"times", 1}});
        // Were it sent again, the second one would be answered.
        server->addFault(
            Json{{"method", testCase.method}, {"path", testCase.path}, {"status", 201}});
        auto api = client();
        server->clearRequests();
        EXPECT_THROW(testCase.send(api), HttpClientException);
        // A silent retry would show here as a second request, and above as a 201 instead of an
        // exception.
        EXPECT_EQ(server->requests().size(), 1u) << server->requests().dump(2);

        // The client itself goes on working.
        server->clearRequests();
        // Same client, same call: the lost connection must not leave it unusable.
        EXPECT_EQ(testCase.send(api).statusCode, 201);
        EXPECT_EQ(server->requests().size(), 1u);
    }
}

TEST_F(RestApiTest, AStalledCallEndsAsATransportErrorOfItsVerb) {
    registerDevice("HVDC-PROD");
    // Built directly, not through client(), to pass the short limits.
    auto api = std::make_shared<RestApi<int>>(tokens, apiBaseUrl(), kShortLimits);
    // Expects a throwing call to end with exactly this message and without a status, since no
    // answer arrived to take one from.
    const auto throwsTheLimit = [](std::function<HttpResponse()> send, const char* limit) {
        try {
            send();
            ADD_FAILURE() << "nothing was thrown";
        } catch (const HttpClientException& error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(limit));
            EXPECT_FALSE(error.statusCode().has_value());
        }
    };
    // Two limits are told apart by their text. Get is ended by silence, "Nothing was sent or
    // received"; the other verbs by their whole time, "No answer came within".
    const struct {
        const char* name;
        const char* method;
        const char* path;
        std::function<void()> sendAndCheck;
    } cases[] = {
        {"get, a page of data", "GET", "/api/HVDC-PROD/jobs",
         [&api] {
             // Get does not throw, so its limit is read from the end of the failure's detail.
             const auto result = finish(getOnce(api, "jobs", std::nullopt), kLimitWaitMs);
             ASSERT_TRUE(result.isLeft());
             EXPECT_EQ(result.left().message(),
                       "HttpClientException throws while making a GET request.");
             EXPECT_TRUE(result.left().detail().endsWith(
                 QLatin1String("Nothing was sent or received for 500 ms")))
                 << result.left().detail().toStdString();
         }},
        {"getList, the instance list", "GET", "/api/",
         [&] {
             throwsTheLimit([&api] { return finish(getListOnce(api), kLimitWaitMs); },
                            "No answer came within 500 ms");
         }},
        {"post, a registration", "POST", "/api/",
         [&] {
             throwsTheLimit([&api] { return finish(postOnce(api, Json::object()), kLimitWaitMs); },
                            "No answer came within 500 ms");
         }},
        {"put, a job", "PUT", "/api/HVDC-PROD/job",
         [&] {
             throwsTheLimit(
                 [&api] { return finish(putOnce(api, Json::object(), "job"), kLimitWaitMs); },
                 "No answer came within 500 ms");
         }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Without this, a stall a row left unused could meet a later row.
        server->clearFaults();
        server->addFault(Json{{"method", testCase.method},
                              {"path", testCase.path},
                              {"delayMs", kStallMs},
                              {"times", 1}});
        testCase.sendAndCheck();
    }
}

// A page of data on a slow link takes as long as it takes while it moves; a short call is ended
// by its whole time even then.
TEST_F(RestApiTest, ADownloadThatKeepsMovingIsNotCutButAShortCallIs) {
    // Both limits are one second, so the different outcomes below come from how each verb measures
    // time and not from the values.
    const network::RequestTimeouts limits{std::chrono::milliseconds(1000),
                                          std::chrono::milliseconds(1000)};
    auto api = std::make_shared<RestApi<int>>(tokens, apiBaseUrl(), limits);
    // Fifty pieces forty milliseconds apart: twice the limit in all, a twenty-fifth of it
    // between pieces.
    const Json page{{"version", "1"}, {"data", std::string(3150, 'r')}};
    server->addFault(Json{{"method", "GET"},
                          {"path", "/api/jobs"},
                          {"status", 200},
                          {"body", page},
                          {"paceMs", 40},
                          {"times", 1}});
    const auto result = finish(getOnce(api, "jobs", std::nullopt), kLimitWaitMs);
    // The left side is read only when the assertion fails, which is the only time there is one.
    ASSERT_TRUE(result.isRight()) << result.left().detail().toStdString();
    // The body must be whole, not merely begun, after about two seconds of delivery.
    EXPECT_EQ(result.right().body, page);

    // The same page at the same pace, now on the list's address: it would need about 2 s and is
    // cut at 1 s although pieces keep arriving.
    server->addFault(Json{{"method", "GET"},
                          {"path", "/api/"},
                          {"status", 200},
                          {"body", page},
                          {"paceMs", 40},
                          {"times", 1}});
    try {
        finish(getListOnce(api), kLimitWaitMs);
        ADD_FAILURE() << "the list was not cut";
    } catch (const HttpClientException& error) {
        // A limit of 1000 ms is worded as "1 s", where 500 stays in milliseconds.
        EXPECT_EQ(error.message(), QStringLiteral("No answer came within 1 s"));
    }
}

TEST_F(RestApiTest, WithoutATokenNothingIsSent) {
    tokens->token.reset();
    // Get throws here too: a missing token is not turned into the left side of its result.
    EXPECT_THROW(get(client(), "jobs"), AuthenticatedTokenNotFoundException);
    EXPECT_THROW(finish(putOnce(client(), Json::object(), "")),
                 AuthenticatedTokenNotFoundException);
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(RestApiTest, RegisteredWithoutAnErpInstanceCodeSendsNothing) {
    // Written straight into the settings, to store a registration code with no instance code
    // beside it.
    SharedPreferences::instance().setString(RegistrationLocalStorage::kRegistrationCode,
                                            QStringLiteral("REG-7"));
    // A missing instance code is an error, unlike a stored but unusable one, which counts as no
    // registration. The throw comes before anything is sent, so no request goes to an address
    // without the instance.
    EXPECT_THROW(get(client(), "jobs"), std::logic_error);
    EXPECT_TRUE(server->requests().empty());
}

}  // namespace tarnwell::testing
