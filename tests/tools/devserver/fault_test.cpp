/*
 * Checks a single Fault without a server, from the JSON that asks for it to the JSON that lists
 * it. Fault::fromJson() gives either a fault or an error text, and the tests then look at what the
 * fault matches, whether it replaces the normal answer and how toJson() writes it back. Most tests
 * are tables whose rows run through one loop and print their JSON on failure.
 */
#include "fault.h"

#include <gtest/gtest.h>

namespace tarnwell::devserver {
namespace {

// For JSON that must be accepted. The streamed text is evaluated only on a failure, so error() is
// not called on a valid fault. After a failure the test goes on with a default Fault.
Fault faultFrom(const char* json) {
    auto fault = Fault::fromJson(Json::parse(json));
    EXPECT_TRUE(fault) << json << ": " << fault.error();
    return fault.value_or(Fault{});
}

TEST(FaultTest, MatchesByExactPathOrPrefixAndOptionalMethod) {
    const struct {
        const char* fault;
        const char* method;
        const char* path;
        bool hit;
    } cases[] = {
        {R"({"path":"/health"})", "GET", "/health", true},
        {R"({"path":"/health"})", "DELETE", "/health", true},
        {R"({"path":"/health"})", "GET", "/healthz", false},
        {R"({"path":"/health"})", "GET", "/health/", false},
        {R"({"path":"/health"})", "GET", "/", false},
        {R"({"path":"/api/*"})", "GET", "/api/", true},
        {R"({"path":"/api/*"})", "GET", "/api/v1/tenants", true},
        {R"({"path":"/api/*"})", "GET", "/api", false},
        {R"({"path":"/api/*"})", "GET", "/apix", false},
        {R"({"path":"/api*"})", "GET", "/apix", true},
        {R"({"path":"*"})", "PUT", "/anything", true},
        {R"({"path":"/health","method":"POST"})", "POST", "/health", true},
        {R"({"path":"/health","method":"POST"})", "GET", "/health", false},
        {R"({"path":"/health","method":"post"})", "POST", "/health", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(faultFrom(c.fault).matches(c.method, c.path), c.hit)
            << c.fault << " against " << c.method << " " << c.path;
    }
}

// Each row breaks one rule, and the error must contain the word in mentions, so that the sender
// learns which key is wrong. Unknown keys are refused, so the misspelt "delay" is not silently
// ignored. Limits are tried just outside: 99 and 600 for status, 0 for times, 0 and 1001 for
// paceMs. Other rows combine keys that exclude each other, such as a dropped connection with a
// status, or a contentType with no body.
TEST(FaultTest, RefusesFaultsThatCannotMeanWhatTheySay) {
    const struct {
        const char* json;
        const char* mentions;
    } cases[] = {
        {R"([])", "object"},
        {R"({})", "path"},
        {R"({"path":""})", "path"},
        {R"({"path":7})", "path"},
        {R"({"path":"/x","delay":100})", "delay"},
        {R"({"path":"/x","method":""})", "method"},
        {R"({"path":"/x","status":99})", "status"},
        {R"({"path":"/x","status":600})", "status"},
        {R"({"path":"/x","status":"503"})", "status"},
        {R"({"path":"/x","status":503.5})", "status"},
        {R"({"path":"/x","delayMs":-1})", "delayMs"},
        {R"({"path":"/x","times":0})", "times"},
        {R"({"path":"/x","skip":-1})", "skip"},
        {R"({"path":"/x","skip":"2"})", "skip"},
        {R"({"path":"/x","malformed":"yes"})", "malformed"},
        {R"({"path":"/x","drop":true,"status":503})", "dropped"},
        {R"({"path":"/x","drop":true,"malformed":true})", "dropped"},
        {R"({"path":"/x","malformed":true,"body":"x"})", "malformed"},
        {R"({"path":"/x","bodyBase64":"abc"})", "bodyBase64"},
        {R"({"path":"/x","bodyBase64":"a*c="})", "bodyBase64"},
        {R"({"path":"/x","bodyBase64":7})", "bodyBase64"},
        {R"({"path":"/x","body":"a","bodyBase64":"YQ=="})", "either"},
        {R"({"path":"/x","drop":true,"bodyBase64":"YQ=="})", "dropped"},
        {R"({"path":"/x","contentType":"image/png"})", "contentType"},
        {R"({"path":"/x","dropAfterBytes":-1})", "dropAfterBytes"},
        {R"({"path":"/x","dropAfterBytes":10,"drop":true})", "dropped"},
        {R"({"path":"/x","dropAfterBytes":10,"status":200})", "dropped"},
        {R"({"path":"/x","body":"a","contentType":""})", "contentType"},
        {R"({"path":"/x","dropBeforeAnswer":true,"drop":true})", "dropped"},
        {R"({"path":"/x","dropBeforeAnswer":true,"dropAfterBytes":3})", "dropped"},
        {R"({"path":"/x","dropBeforeAnswer":true,"status":200})", "dropped"},
        {R"({"path":"/x","dropBeforeAnswer":1})", "dropBeforeAnswer"},
        {R"({"path":"/x","paceMs":0})", "paceMs"},
        {R"({"path":"/x","paceMs":1001})", "paceMs"},
    };
    for (const auto& c : cases) {
        auto fault = Fault::fromJson(Json::parse(c.json));
        // Must end the test, as the next check reads error(), which exists only for a refused
        // fault.
        ASSERT_FALSE(fault) << c.json;
        EXPECT_NE(fault.error().find(c.mentions), std::string::npos)
            << c.json << ": " << fault.error();
    }
}

TEST(FaultTest, ListsAsItWasAskedFor) {
    // The listing is the normalised form: "get" becomes "GET", and the body given as an object is
    // kept and listed as its JSON text, a string.
    Fault fault = faultFrom(
        R"({"method":"get","path":"/a/*","status":503,"delayMs":20,"body":{"k":[1]},"times":2})");
    // The id does not come from the request; it stays 0 until it is set, as the listings below
    // show.
    fault.id = 4;
    EXPECT_EQ(fault.toJson(), Json::parse(R"({"id":4,"method":"GET","path":"/a/*","status":503,
                                              "delayMs":20,"body":"{\"k\":[1]}","times":2})"));
    // Keys that were not asked for are left out rather than listed with their defaults.
    EXPECT_EQ(faultFrom(R"({"path":"/b","drop":true})").toJson(),
              Json::parse(R"({"id":0,"path":"/b","drop":true})"));
    EXPECT_EQ(faultFrom(R"({"path":"/b","dropAfterBytes":300})").toJson(),
              Json::parse(R"({"id":0,"path":"/b","dropAfterBytes":300})"));
    EXPECT_EQ(faultFrom(R"({"path":"/b","dropBeforeAnswer":true})").toJson(),
              Json::parse(R"({"id":0,"path":"/b","dropBeforeAnswer":true})"));
    EXPECT_EQ(faultFrom(R"({"path":"/b","paceMs":40})").toJson(),
              Json::parse(R"({"id":0,"path":"/b","paceMs":40})"));
}

// The rows cover two, one and no padding characters. The listing must return the same Base64 text,
// since bytes such as 0x89 alone are not valid UTF-8 and could not stand in a JSON string.
TEST(FaultTest, BinaryBodyIsDecodedAndListedAsBase64) {
    const struct {
        const char* base64;
        std::string bytes;
    } cases[] = {
        {"", ""},
        {"YQ==", "a"},
        {"YWI=", "ab"},
        {"iVBORw0KGgo=", std::string("\x89PNG\r\n\x1a\n", 8)},
        {"AAEC", std::string("\0\1\2", 3)},
    };
    for (const auto& c : cases) {
        const Json json{{"path", "/t"}, {"bodyBase64", c.base64}, {"contentType", "image/png"}};
        Fault fault = faultFrom(json.dump().c_str());
        EXPECT_EQ(fault.body, c.bytes) << c.base64;
        EXPECT_TRUE(fault.replacesResponse()) << c.base64;
        EXPECT_EQ(fault.toJson(), (Json{{"id", 0},
                                        {"path", "/t"},
                                        {"bodyBase64", c.base64},
                                        {"contentType", "image/png"}}));
    }
}

TEST(FaultTest, OnlyADelayLeavesTheNormalAnswer) {
    EXPECT_FALSE(faultFrom(R"({"path":"/x","delayMs":100})").replacesResponse());
    // Cutting the connection after some bytes also needs the normal answer, as that is what gets
    // cut. A full drop, by contrast, counts as replacing it.
    EXPECT_FALSE(faultFrom(R"({"path":"/x","dropAfterBytes":100})").replacesResponse());
    for (const char* json : {R"({"path":"/x","status":503})", R"({"path":"/x","body":"b"})",
                             R"({"path":"/x","malformed":true})", R"({"path":"/x","drop":true})"}) {
        EXPECT_TRUE(faultFrom(json).replacesResponse()) << json;
    }
}

}  // namespace
}  // namespace tarnwell::devserver
