/*
 * Sends real HTTP requests to a running server and checks what scripted faults do to the answers.
 * Each test adds faults through server_, then asks through ask() for a status and body, or through
 * rawAnswer() where the bytes on the wire matter. Faults are tried in the order they were added,
 * and a fault stays until its times are used up or it is cleared. That is why many tests set times
 * to 1 and then ask once more for the normal answer.
 */
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "running_dev_server_test.h"
#include "serving_dev_server.h"

namespace tarnwell::devserver {
namespace {

using namespace std::chrono_literals;

// Status 0 is no HTTP status, so a default Answer marks a request that got no answer at all.
struct Answer {
    int status = 0;
    std::string body;
    bool operator==(const Answer&) const = default;
};

// Lets a failed EXPECT_EQ print the status and body instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Answer& answer) {
    return out << answer.status << " " << answer.body;
}

class FaultInjectionTest : public RunningDevServerTest {
protected:
    // A transport error is recorded as a non-fatal failure and returned as status 0, so the test
    // goes on and its own comparison fails as well. Tests that expect a broken connection must use
    // client() or rawAnswer() instead.
    Answer ask(const std::string& method, const std::string& path, const std::string& body = {}) {
        httplib::Request request;
        request.method = method;
        request.path = path;
        request.body = body;
        auto response = client().send(request);
        EXPECT_TRUE(response) << method << " " << path << ": "
                              << httplib::to_string(response.error());
        return response ? Answer{response->status, response->body} : Answer{};
    }

    int healthStatus() { return ask("GET", "/health").status; }

    // Everything the server sends for one request, until it closes the connection.
    std::string rawAnswer(const std::string& request) {
        return rawExchange(server_.port(), request);
    }
};

// accept() checks the syntax without throwing, so a malformed body gives false rather than ending
// the test.
bool isJson(const std::string& text) {
    return Json::accept(text);
}

// Rows without a body expect the standard envelope carrying the fault's status; a text body is
// sent as it is and a JSON body as its compact text. Every path must give the same normal answer
// twice, as the last check compares whole answers.
TEST_F(FaultInjectionTest, HitsTheMatchingRequestOnceThenAnswersNormally) {
    const struct {
        const char* name;
        Json fault;
        const char* method;
        const char* path;
        int status;
        const char* body;  // null: not JSON at all
    } cases[] = {
        {"status",
         {{"path", "/health"}, {"status", 503}},
         "GET",
         "/health",
         503,
         R"({"version":"1","statusCode":503,"message":"Injected fault","data":null})"},
        {"status with text body",
         {{"path", "/health"}, {"status", 418}, {"body", "short and stout"}},
         "GET",
         "/health",
         418,
         "short and stout"},
        {"status with JSON body",
         {{"path", "/health"}, {"status", 409}, {"body", {{"reason", "taken"}}}},
         "GET",
         "/health",
         409,
         R"({"reason":"taken"})"},
        {"malformed", {{"path", "/health"}, {"malformed", true}}, "GET", "/health", 200, nullptr},
        {"prefix",
         {{"path", "/api/v1/*"}, {"status", 502}},
         "GET",
         "/api/v1/tenants/t1/users",
         502,
         R"({"version":"1","statusCode":502,"message":"Injected fault","data":null})"},
        {"its own method",
         {{"method", "POST"}, {"path", "/api/v1/forms"}, {"status", 500}},
         "POST",
         "/api/v1/forms",
         500,
         R"({"version":"1","statusCode":500,"message":"Injected fault","data":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Asked before the fault is added, or this request would use up its only hit.
        const Answer normal = ask(c.method, c.path);
        Json fault = c.fault;
        // Set on a copy, as the table is const; it limits each row's fault to one request so that
        // it cannot leak into the next row.
        fault["times"] = 1;
        server_.addFault(fault);

        const Answer faulted = ask(c.method, c.path);

        EXPECT_EQ(faulted.status, c.status);
        if (c.body != nullptr) {
            EXPECT_EQ(faulted.body, c.body);
        } else {
            EXPECT_FALSE(isJson(faulted.body)) << faulted.body;
        }
        EXPECT_EQ(ask(c.method, c.path), normal) << "the fault was used up";
    }
}

TEST_F(FaultInjectionTest, DroppedConnectionIsATransportErrorNotAStatus) {
    server_.addFault({{"path", "/health"}, {"drop", true}, {"times", 1}});

    auto response = client().Get("/health");

    EXPECT_FALSE(response) << "got status " << response->status;
    // Read means that the connection was made and the request sent, and only the answer failed to
    // come.
    EXPECT_EQ(response.error(), httplib::Error::Read);
    EXPECT_EQ(healthStatus(), 200);
}

TEST_F(FaultInjectionTest, AConnectionDroppedBeforeTheAnswerGetsNotOneByte) {
    server_.addFault({{"path", "/health"}, {"dropBeforeAnswer", true}, {"times", 1}});

    // No "Connection: close" is needed here, as the fault itself ends the connection and with it
    // the exchange. The 204 test below asks for it, since the raw read lasts until the server
    // closes.
    const std::string raw = rawAnswer("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");

    EXPECT_EQ(raw, "");
    EXPECT_EQ(server_.requests().size(), 1u) << "the request was read and logged";
    EXPECT_EQ(healthStatus(), 200);
}

TEST_F(FaultInjectionTest, AnAnswerWithoutContentEndsAtItsHeaders) {
    server_.addFault({{"path", "/health"}, {"status", 204}, {"times", 1}});

    // Read off the wire: a client that trusts the status would take stray body bytes for the
    // start of the next answer on a kept-alive connection.
    const std::string raw = rawAnswer(
        "GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Connection: close\r\n\r\n");

    ASSERT_TRUE(raw.starts_with("HTTP/1.1 204")) << raw;
    // The first blank line ends the headers. The check after this must stop the test: npos + 4
    // would wrap round to 3, and substr(3) would compare the wrong text.
    const size_t headersEnd = raw.find("\r\n\r\n");
    ASSERT_NE(headersEnd, std::string::npos) << raw;
    EXPECT_EQ(raw.substr(headersEnd + 4), "");
}

TEST_F(FaultInjectionTest, BinaryBodyIsServedByteForByteWithItsContentType) {
    server_.addFault({{"path", "/health"},
                      {"bodyBase64", "iVBORw0KGgoAAP8="},
                      {"contentType", "image/png"},
                      {"times", 1}});

    auto response = client().Get("/health");

    ASSERT_TRUE(response) << httplib::to_string(response.error());
    // The fault names no status, so a replaced body goes out with 200.
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->get_header_value("Content-Type"), "image/png");
    // The length is given because the bytes contain zeros, where a plain C string would end: 8
    // bytes up to the second line feed, then 00 00 ff, make 11.
    EXPECT_EQ(response->body, std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11));
}

TEST_F(FaultInjectionTest, FaultForOneMethodSparesOtherMethods) {
    // Without times the fault stays, so the GET at the end shows that it was in force while the
    // other two methods got their normal 404.
    server_.addFault({{"method", "GET"}, {"path", "/api/*"}, {"status", 503}});

    EXPECT_EQ(ask("POST", "/api/items", "{}").status, 404);
    EXPECT_EQ(ask("DELETE", "/api/items/1").status, 404);
    EXPECT_EQ(ask("GET", "/api/items").status, 503);
}

TEST_F(FaultInjectionTest, DelaySlowsTheAnswerItPrecedes) {
    const struct {
        const char* name;
        Json fault;
        int status;
    } cases[] = {
        {"delay alone keeps the normal answer", {{"path", "/health"}, {"delayMs", 120}}, 200},
        {"delay before a status", {{"path", "/health"}, {"delayMs", 120}, {"status", 504}}, 504},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json fault = c.fault;
        fault["times"] = 1;
        server_.addFault(fault);

        // A steady clock cannot jump when the system time is set. The lower bound proves the delay
        // took place; the upper one is wide, to allow for a slow machine.
        const auto before = std::chrono::steady_clock::now();
        const int status = healthStatus();
        const auto took = std::chrono::steady_clock::now() - before;

        EXPECT_EQ(status, c.status);
        EXPECT_GE(took, 120ms);
        EXPECT_LT(took, 2s);
    }
}

// Paced, the fault's own answer and the route's both arrive whole.
TEST_F(FaultInjectionTest, APacedAnswerStillArrivesWhole) {
    const std::string body(200, 'p');
    server_.addFault(
        {{"path", "/health"}, {"status", 200}, {"body", body}, {"paceMs", 5}, {"times", 1}});
    // This fault sets only a pace, so the route's own answer is sent. Both faults match, but the
    // first is used up by the first request and leaves the second request to this one.
    server_.addFault({{"path", "/health"}, {"paceMs", 5}, {"times", 1}});
    EXPECT_EQ(ask("GET", "/health"), (Answer{200, body}));
    const Answer health = ask("GET", "/health");
    EXPECT_EQ(health.status, 200);
    // The health body is not fixed here, but an object cut short would no longer parse, so valid
    // JSON is enough to show that it came whole.
    EXPECT_TRUE(isJson(health.body)) << health.body;
}

// A test that stalls a request for long does not have to wait that long for the server to stop.
TEST_F(FaultInjectionTest, AStopEndsADelayStillRunning) {
    server_.addFault({{"path", "/health"}, {"delayMs", 60000}});
    // The request blocks for up to a minute, so it needs its own thread. The jthread joins when
    // the test ends, which is quick only if the stop really ends the delay. The result is ignored,
    // as the stop may break the connection.
    std::jthread stalled([this] { client().Get("/health"); });
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // The stop must come while the delay runs, so wait until the request shows up in the log,
    // which happens before its answer is due. The 30 s limit is shorter than the 60 s delay.
    while (server_.requests().empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(server_.requests().size(), 1u) << "the stalled request arrived";

    server_.stop();

    EXPECT_EQ(server_.exitStatus(), QProcess::NormalExit) << "it ended by itself, not by a kill";
    EXPECT_EQ(server_.exitCode(), 0);
}

TEST_F(FaultInjectionTest, TimesCountDownAndAbsentTimesLastUntilCleared) {
    // Two hits for the first fault, then the second takes over: 503, 503, then 500 for as long as
    // it is asked.
    const int limited = server_.addFault({{"path", "/health"}, {"status", 503}, {"times", 2}});
    const int lasting = server_.addFault({{"path", "/health"}, {"status", 500}});
    EXPECT_NE(limited, lasting);

    EXPECT_EQ(healthStatus(), 503) << "the first fault added wins";
    // The list shows the hits left, not those asked for: 2 has become 1 after one request. The
    // lasting fault has no times key at all.
    EXPECT_EQ(server_.faults(), Json::parse(R"([
        {"id":)" + std::to_string(limited) + R"(,"path":"/health","status":503,"times":1},
        {"id":)" + std::to_string(lasting) + R"(,"path":"/health","status":500}])"));
    EXPECT_EQ(healthStatus(), 503);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(healthStatus(), 500) << i;
    }

    server_.clearFaults();

    EXPECT_EQ(server_.faults(), Json::array());
    EXPECT_EQ(healthStatus(), 200);
}

TEST_F(FaultInjectionTest, SkipLetsTheFirstMatchingRequestsPassBeforeTheFaultHits) {
    // With skip 2 and times 1 the four requests get 200, 200, 410, 200. Passing requests lower
    // skip but not times, so after the first the list shows skip 1 and times still 1; after the
    // hit the fault is gone.
    const int id =
        server_.addFault({{"path", "/health"}, {"status", 410}, {"skip", 2}, {"times", 1}});

    EXPECT_EQ(healthStatus(), 200);
    EXPECT_EQ(server_.faults(),
              Json::parse(R"([{"id":)" + std::to_string(id)
                          + R"(,"path":"/health","status":410,"times":1,"skip":1}])"));
    EXPECT_EQ(healthStatus(), 200);
    EXPECT_EQ(healthStatus(), 410);
    EXPECT_EQ(healthStatus(), 200);
    EXPECT_EQ(server_.faults(), Json::array());
}

TEST_F(FaultInjectionTest, ARequestPassingASkippingFaultMeetsTheNextOne) {
    server_.addFault({{"path", "/health"}, {"status", 410}, {"skip", 1}});
    server_.addFault({{"path", "/health"}, {"status", 503}, {"times", 1}});

    // The first request uses up the skip of the 410 fault and goes on to the 503 one, which it
    // spends. The second finds no skip left and gets 410.
    EXPECT_EQ(healthStatus(), 503);
    EXPECT_EQ(healthStatus(), 410);
}

TEST_F(FaultInjectionTest, AdminRoutesAreNeverFaulted) {
    // The pattern "*" matches any path, so if admin routes were faulted too, such a fault could be
    // neither listed nor cleared. They are not logged either: the log holds only the health
    // request.
    server_.addFault({{"path", "*"}, {"status", 503}});

    EXPECT_EQ(healthStatus(), 503);
    EXPECT_EQ(server_.faults().size(), 1u);
    EXPECT_EQ(server_.requests().size(), 1u);
}

// Posts the raw text, since the first row is not JSON at all. A refusal must answer 400, name the
// culprit in its message and leave no fault behind.
TEST_F(FaultInjectionTest, RefusesAnInvalidFault) {
    const struct {
        const char* body;
        const char* mentions;
    } cases[] = {
        {R"({"path":)", "not valid JSON"},
        {R"({"path":"/health","delay":100})", "delay"},
        {R"({"status":503})", "path"},
    };
    for (const auto& c : cases) {
        auto response = client().Post("/admin/faults", c.body, "application/json");
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 400) << c.body;
        const Json envelope = Json::parse(response->body);
        EXPECT_EQ(envelope.at("statusCode"), 400);
        EXPECT_NE(envelope.at("message").get<std::string>().find(c.mentions), std::string::npos)
            << envelope.dump();
    }
    EXPECT_EQ(server_.faults(), Json::array());
}

TEST_F(FaultInjectionTest, ConcurrentRequestsShareTheFaultsTimes) {
    // Being a constant, it may be used in size_t{...} below, where a plain int variable would be a
    // narrowing error.
    constexpr int requestCount = 24;
    server_.addFault({{"path", "/health"}, {"status", 503}, {"times", 3}});
    std::atomic<int> faulted = 0;
    std::atomic<int> normal = 0;

    std::vector<std::jthread> clients;
    for (int i = 0; i < requestCount; ++i) {
        clients.emplace_back([&] {
            auto response = client().Get("/health");
            // A request that fails in transport counts as neither, so the totals below would then
            // fall short.
            if (response && response->status == 503) {
                ++faulted;
            } else if (response && response->status == 200) {
                ++normal;
            }
        });
    }
    // Destroying a jthread joins it, so both counters are final before they are read.
    clients.clear();

    // Exactly 3 of 24 are faulted and 21 pass: two requests arriving together must not both take
    // the same remaining hit.
    EXPECT_EQ(faulted, 3);
    EXPECT_EQ(normal, requestCount - 3);
    EXPECT_EQ(server_.requests().size(), size_t{requestCount});
}

}  // namespace
}  // namespace tarnwell::devserver
