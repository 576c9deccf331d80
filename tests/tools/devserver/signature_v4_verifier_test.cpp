#include "signature_v4_verifier.h"

#include <gtest/gtest.h>

#include "digest.h"
#include "uri_encoding.h"

namespace tarnwell::devserver {
namespace {

using namespace std::chrono_literals;

// The worked examples of the AWS documentation for Amazon S3: "Examples: Signature Calculations
// in AWS Signature Version 4" (header-based, single chunk) and "Authenticating Requests: Using
// Query Parameters", with their credentials, bucket and clock.
constexpr const char* kExampleAccessKeyId = "AKIAIOSFODNN7EXAMPLE";
constexpr const char* kExampleSecret = "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY";
constexpr const char* kExampleHost = "examplebucket.s3.amazonaws.com";
constexpr const char* kExampleDate = "20130524T000000Z";
constexpr const char* kExampleBody = "Welcome to Amazon S3.";
const CredentialScope kExampleScope{"20130524", "us-east-1", "s3"};

std::chrono::sys_seconds exampleClock() {
    return *parseAmzDate(kExampleDate);
}

class ExampleSecrets : public ISigningSecrets {
public:
    std::optional<std::string> secretOf(const std::string& accessKeyId) const override {
        return accessKeyId == kExampleAccessKeyId ? std::optional<std::string>(kExampleSecret)
                                                  : std::nullopt;
    }
};

std::string authorization(const std::string& signedHeaders, const std::string& signature) {
    return "AWS4-HMAC-SHA256 Credential=" + std::string(kExampleAccessKeyId)
           + "/20130524/us-east-1/s3/aws4_request,SignedHeaders=" + signedHeaders
           + ",Signature=" + signature;
}

// GET Object: the first ten bytes of test.txt.
SignedRequest exampleGetObject() {
    return SignedRequest{
        "GET",
        "/test.txt",
        "",
        {{"Host", kExampleHost},
         {"Range", "bytes=0-9"},
         {"x-amz-content-sha256", sha256Hex("")},
         {"x-amz-date", kExampleDate},
         {"Authorization",
          authorization("host;range;x-amz-content-sha256;x-amz-date",
                        "f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41")}},
        ""};
}

// PUT Object: "Welcome to Amazon S3." as test$file.text, reduced redundancy.
SignedRequest examplePutObject() {
    return SignedRequest{
        "PUT",
        "/" + uriEncoded("test$file.text", true),
        "",
        {{"Host", kExampleHost},
         {"Date", "Fri, 24 May 2013 00:00:00 GMT"},
         {"x-amz-date", kExampleDate},
         {"x-amz-storage-class", "REDUCED_REDUNDANCY"},
         {"x-amz-content-sha256",
          "44ce7dd67c959e0d3524ffac1771dfbba87d2b6b4b4e99e42034a8b803f8b072"},
         {"Authorization",
          authorization("date;host;x-amz-content-sha256;x-amz-date;x-amz-storage-class",
                        "98ad721746da40c64f1a55b78f14c238d841ea1380cd77a1b5971af0ece108bd")}},
        kExampleBody};
}

// The pre-signed address of test.txt, good for 86400 seconds.
SignedRequest examplePresignedGet() {
    return SignedRequest{
        "GET",
        "/test.txt",
        "X-Amz-Algorithm=AWS4-HMAC-SHA256&X-Amz-Credential=AKIAIOSFODNN7EXAMPLE%2F20130524%2Fus-"
        "east-1%2Fs3%2Faws4_request&X-Amz-Date=20130524T000000Z&X-Amz-Expires=86400&X-Amz-"
        "SignedHeaders=host&X-Amz-Signature="
        "aeeed9bbccd4d02ee5c0109b86d86835f995330da4c265957d157751f604d404",
        {{"Host", kExampleHost}},
        ""};
}

void replaceHeader(SignedRequest& request, const std::string& name, const std::string& value) {
    for (auto& header : request.headers) {
        if (header.first == name) {
            header.second = value;
        }
    }
}

std::string withAuthorization(const SignedRequest& request) {
    for (const auto& [name, value] : request.headers) {
        if (name == "Authorization") {
            return value;
        }
    }
    return {};
}

class SignatureV4VerifierTest : public ::testing::Test {
protected:
    std::expected<VerifiedSignature, S3Error> verify(
        const SignedRequest& request, std::chrono::sys_seconds now = exampleClock()) const {
        return SignatureV4Verifier(secrets_, "us-east-1").verify(request, now);
    }

    ExampleSecrets secrets_;
};

TEST(SignatureV4Test, ComputesTheDocumentedCanonicalRequestsAndSignatures) {
    const struct {
        const char* name;
        CanonicalRequest request;
        const char* canonicalHash;
        const char* signature;
    } examples[] = {
        {"GET Object",
         {"GET",
          "/test.txt",
          {},
          {{"Host", kExampleHost},
           {"Range", "bytes=0-9"},
           {"x-amz-content-sha256", sha256Hex("")},
           {"x-amz-date", kExampleDate}},
          {"host", "range", "x-amz-content-sha256", "x-amz-date"},
          sha256Hex("")},
         "7344ae5b7ee6c3e7e6b0fe0640412a37625d1fbfff95c48bbb2dc43964946972",
         "f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41"},
        {"PUT Object",
         {"PUT",
          "/test%24file.text",
          {},
          {{"Host", kExampleHost},
           {"Date", "Fri, 24 May 2013 00:00:00 GMT"},
           {"x-amz-date", kExampleDate},
           {"x-amz-storage-class", "REDUCED_REDUNDANCY"},
           {"x-amz-content-sha256", sha256Hex(kExampleBody)}},
          {"date", "host", "x-amz-content-sha256", "x-amz-date", "x-amz-storage-class"},
          sha256Hex(kExampleBody)},
         "9e0e90d9c76de8fa5b200d8c849cd5b8dc7a3be3951ddb7f6a76b4158342019d",
         "98ad721746da40c64f1a55b78f14c238d841ea1380cd77a1b5971af0ece108bd"},
        {"GET Bucket lifecycle, a query item without a value",
         {"GET",
          "/",
          {{"lifecycle", ""}},
          {{"Host", kExampleHost},
           {"x-amz-content-sha256", sha256Hex("")},
           {"x-amz-date", kExampleDate}},
          {"host", "x-amz-content-sha256", "x-amz-date"},
          sha256Hex("")},
         "9766c798316ff2757b517bc739a67f6213b4ab36dd5da2f94eaebf79c77395ca",
         "fea454ca298b7da1c68078a5d1bdbfbbe0d65c699e0f91ac7a200a0136783543"},
        {"GET Bucket, a query sorted by name",
         {"GET",
          "/",
          {{"prefix", "J"}, {"max-keys", "2"}},
          {{"Host", kExampleHost},
           {"x-amz-content-sha256", sha256Hex("")},
           {"x-amz-date", kExampleDate}},
          {"host", "x-amz-content-sha256", "x-amz-date"},
          sha256Hex("")},
         nullptr,
         "34b48302e7b5fa45bde8084f4b7868a86f0a534bc59db6670ed5711ef69dc6f7"},
        {"the pre-signed GET Object",
         {"GET",
          "/test.txt",
          {{"X-Amz-Algorithm", "AWS4-HMAC-SHA256"},
           {"X-Amz-Credential", "AKIAIOSFODNN7EXAMPLE/20130524/us-east-1/s3/aws4_request"},
           {"X-Amz-Date", kExampleDate},
           {"X-Amz-Expires", "86400"},
           {"X-Amz-SignedHeaders", "host"}},
          {{"Host", kExampleHost}},
          {"host"},
          "UNSIGNED-PAYLOAD"},
         "3bfa292879f6447bbcda7001decf97f4a54dc650c8942174ae0a9121cf58ad04",
         "aeeed9bbccd4d02ee5c0109b86d86835f995330da4c265957d157751f604d404"},
    };
    for (const auto& example : examples) {
        SCOPED_TRACE(example.name);
        if (example.canonicalHash) {
            EXPECT_EQ(sha256Hex(example.request.text()), example.canonicalHash)
                << example.request.text();
        }
        EXPECT_EQ(signatureOf(kExampleSecret, kExampleDate, kExampleScope, example.request),
                  example.signature);
    }
}

TEST(SignatureV4Test, EncodesKeysSegmentBySegmentAndReadsOnlyWellFormedEscapes) {
    EXPECT_EQ(uriEncoded("test$file.text", true), "test%24file.text");
    EXPECT_EQ(uriEncoded("jobs/77/my photo é+1~_-.jpg", true),
              "jobs/77/my%20photo%20%C3%A9%2B1~_-.jpg");
    EXPECT_EQ(uriEncoded("a/b", false), "a%2Fb");
    EXPECT_EQ(percentDecoded("a%2Fb%c3%A9+"), "a/b\xc3\xa9+");
    for (const char* broken : {"%", "a%2", "%zz", "%2g"}) {
        EXPECT_EQ(percentDecoded(broken), std::nullopt) << broken;
    }
    EXPECT_EQ(canonicalHeaderValue("  attachment;   filename=a.jpg \t"),
              "attachment; filename=a.jpg");
    EXPECT_EQ(amzDateText(exampleClock()), kExampleDate);
    for (const char* broken : {"20130524T000000", "2013-05-24T00:00:00Z", "20131324T000000Z",
                               "20130524T240000Z", "2013052xT000000Z"}) {
        EXPECT_EQ(parseAmzDate(broken), std::nullopt) << broken;
    }
}

TEST_F(SignatureV4VerifierTest, AcceptsTheDocumentedRequests) {
    const struct {
        const char* name;
        SignedRequest request;
        std::chrono::sys_seconds now;
    } accepted[] = {
        {"GET Object", exampleGetObject(), exampleClock()},
        {"PUT Object, 15 minutes later", examplePutObject(), exampleClock() + 15min},
        {"the pre-signed address, at its last second", examplePresignedGet(),
         exampleClock() + 86400s},
    };
    for (const auto& c : accepted) {
        auto verified = verify(c.request, c.now);
        ASSERT_TRUE(verified) << c.name << ": " << verified.error().code << " "
                              << verified.error().message;
        EXPECT_EQ(verified->accessKeyId, kExampleAccessKeyId);
        EXPECT_EQ(verified->securityToken, "");
    }
}

TEST_F(SignatureV4VerifierTest, SignedHeaderValuesWithExtraBlanksStillVerify) {
    SignedRequest request = examplePutObject();
    replaceHeader(request, "x-amz-storage-class", "   REDUCED_REDUNDANCY \t ");
    replaceHeader(request, "Date", "Fri,   24 May 2013  00:00:00    GMT");

    EXPECT_TRUE(verify(request));
}

TEST_F(SignatureV4VerifierTest, RefusesAlteredHeaderSignedRequestsWithTheirS3Errors) {
    const std::string put = withAuthorization(examplePutObject());
    const std::string signedHeaders =
        "date;host;x-amz-content-sha256;x-amz-date;x-amz-storage-class";
    const std::string signature =
        "98ad721746da40c64f1a55b78f14c238d841ea1380cd77a1b5971af0ece108bd";
    const auto credential = [](const std::string& scope) {
        return "AWS4-HMAC-SHA256 Credential=AKIAIOSFODNN7EXAMPLE/" + scope;
    };
    const struct {
        const char* name;
        std::string header;  // empty: the body changes
        std::string value;
        int status;
        const char* code;
    } cases[] = {
        {"a signature changed in one character", "Authorization",
         put.substr(0, put.size() - 1) + "c", 403, "SignatureDoesNotMatch"},
        {"a signed header changed after signing", "x-amz-storage-class", "STANDARD", 403,
         "SignatureDoesNotMatch"},
        {"the payload hash of another body", "x-amz-content-sha256", sha256Hex("other"), 403,
         "SignatureDoesNotMatch"},
        {"a body other than the one hashed", "", "Welcome to Amazon S4.", 400,
         "XAmzContentSHA256Mismatch"},
        {"an unknown access key id", "Authorization",
         "AWS4-HMAC-SHA256 Credential=AKIAOTHER/20130524/us-east-1/s3/aws4_request,SignedHeaders="
             + signedHeaders + ",Signature=" + signature,
         403, "InvalidAccessKeyId"},
        {"another region", "Authorization",
         credential("20130524/eu-west-2/s3/aws4_request,SignedHeaders=") + signedHeaders
             + ",Signature=" + signature,
         400, "AuthorizationHeaderMalformed"},
        {"another service", "Authorization",
         credential("20130524/us-east-1/ec2/aws4_request,SignedHeaders=") + signedHeaders
             + ",Signature=" + signature,
         400, "AuthorizationHeaderMalformed"},
        {"a credential day other than the request's", "Authorization",
         credential("20130523/us-east-1/s3/aws4_request,SignedHeaders=") + signedHeaders
             + ",Signature=" + signature,
         400, "AuthorizationHeaderMalformed"},
        {"no Signature", "Authorization",
         credential("20130524/us-east-1/s3/aws4_request,SignedHeaders=") + signedHeaders, 400,
         "AuthorizationHeaderMalformed"},
        {"a repeated SignedHeaders", "Authorization", put + ",SignedHeaders=" + signedHeaders, 400,
         "AuthorizationHeaderMalformed"},
        {"an unknown part", "Authorization", put + ",Region=us-east-1", 400,
         "AuthorizationHeaderMalformed"},
        {"a Credential of four parts", "Authorization",
         credential("20130524/us-east-1/aws4_request,SignedHeaders=") + signedHeaders
             + ",Signature=" + signature,
         400, "AuthorizationHeaderMalformed"},
        {"signed headers out of order", "Authorization",
         credential("20130524/us-east-1/s3/aws4_request,SignedHeaders=")
             + "host;date;x-amz-content-sha256;x-amz-date;x-amz-storage-class,Signature="
             + signature,
         400, "AuthorizationHeaderMalformed"},
        {"signed headers without host", "Authorization",
         credential("20130524/us-east-1/s3/aws4_request,SignedHeaders=")
             + "date;x-amz-content-sha256;x-amz-date;x-amz-storage-class,Signature=" + signature,
         400, "AuthorizationHeaderMalformed"},
        {"another algorithm", "Authorization",
         "AWS AKIAIOSFODNN7EXAMPLE:frJIUN8DYpKDtOLCwo//yllqDzg=", 400,
         "AuthorizationHeaderMalformed"},
        {"no x-amz-date", "x-amz-date", "", 403, "AccessDenied"},
    };
    for (const auto& c : cases) {
        SignedRequest request = examplePutObject();
        std::string body;
        if (c.header.empty()) {
            body = c.value;
            request.body = body;
        } else {
            replaceHeader(request, c.header, c.value);
        }
        if (c.header == "x-amz-date") {
            std::erase_if(request.headers, [](const auto& h) { return h.first == "x-amz-date"; });
        }

        auto verified = verify(request);

        ASSERT_FALSE(verified) << c.name;
        EXPECT_EQ(verified.error().status, c.status) << c.name;
        EXPECT_EQ(verified.error().code, c.code) << c.name << ": " << verified.error().message;
    }
}

TEST_F(SignatureV4VerifierTest, RefusesUnsignedAmzHeadersAStaleClockAndNoAuthorization) {
    SignedRequest unsignedHeader = examplePutObject();
    unsignedHeader.headers.emplace_back("X-Amz-Meta-Author", "someone");
    SignedRequest unauthenticated = examplePutObject();
    std::erase_if(unauthenticated.headers,
                  [](const auto& h) { return h.first == "Authorization"; });
    SignedRequest twoAuthorizations = examplePutObject();
    twoAuthorizations.headers.emplace_back("Authorization", withAuthorization(examplePutObject()));
    const struct {
        const char* name;
        SignedRequest request;
        std::chrono::sys_seconds now;
        const char* code;
    } cases[] = {
        {"an unsigned x-amz-* header", unsignedHeader, exampleClock(), "AccessDenied"},
        {"no Authorization", unauthenticated, exampleClock(), "AccessDenied"},
        {"two Authorization headers", twoAuthorizations, exampleClock(),
         "AuthorizationHeaderMalformed"},
        {"a date 16 minutes old", examplePutObject(), exampleClock() + 16min,
         "RequestTimeTooSkewed"},
        {"a date 16 minutes ahead", examplePutObject(), exampleClock() - 16min,
         "RequestTimeTooSkewed"},
    };
    for (const auto& c : cases) {
        auto verified = verify(c.request, c.now);
        ASSERT_FALSE(verified) << c.name;
        EXPECT_EQ(verified.error().code, c.code) << c.name << ": " << verified.error().message;
    }
}

TEST_F(SignatureV4VerifierTest, RefusesAlteredOrStalePresignedAddresses) {
    const std::string query = examplePresignedGet().rawQuery;
    const auto changed = [&query](const std::string& from, const std::string& to) {
        std::string text = query;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        const char* name;
        std::string rawQuery;
        std::chrono::sys_seconds now;
        int status;
        const char* code;
        const char* message;  // null: not checked
    } cases[] = {
        {"used a second after it expired", query, exampleClock() + 86401s, 403, "AccessDenied",
         "Request has expired"},
        {"a longer expiry written in", changed("Expires=86400", "Expires=86401"), exampleClock(),
         403, "SignatureDoesNotMatch", nullptr},
        {"a signature changed in one character", changed("d404", "d405"), exampleClock(), 403,
         "SignatureDoesNotMatch", nullptr},
        {"an added query item", query + "&response-content-type=text%2Fhtml", exampleClock(), 403,
         "SignatureDoesNotMatch", nullptr},
        {"more than seven days", changed("Expires=86400", "Expires=604801"), exampleClock(), 400,
         "AuthorizationQueryParametersError", nullptr},
        {"no X-Amz-Expires", changed("&X-Amz-Expires=86400", ""), exampleClock(), 400,
         "AuthorizationQueryParametersError", nullptr},
        {"a repeated X-Amz-Date", query + "&X-Amz-Date=20130524T000000Z", exampleClock(), 400,
         "AuthorizationQueryParametersError", nullptr},
        {"another region", changed("us-east-1", "eu-west-1"), exampleClock(), 400,
         "AuthorizationQueryParametersError", nullptr},
        {"dated an hour ahead of the clock", query, exampleClock() - 1h, 403, "AccessDenied",
         "Request is not valid yet"},
        {"a broken escape", query + "&x=%zz", exampleClock(), 400, "InvalidURI", nullptr},
    };
    for (const auto& c : cases) {
        SignedRequest request = examplePresignedGet();
        request.rawQuery = c.rawQuery;

        auto verified = verify(request, c.now);

        ASSERT_FALSE(verified) << c.name;
        EXPECT_EQ(verified.error().status, c.status) << c.name;
        EXPECT_EQ(verified.error().code, c.code) << c.name << ": " << verified.error().message;
        if (c.message) {
            EXPECT_EQ(verified.error().message, c.message) << c.name;
        }
    }
}

}  // namespace
}  // namespace tarnwell::devserver
