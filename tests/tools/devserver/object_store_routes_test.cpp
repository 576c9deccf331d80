#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <thread>

#include "base64.h"
#include "credential_store.h"
#include "digest.h"
#include "serving_dev_server.h"
#include "signature_v4.h"
#include "signed_put.h"
#include "uri_encoding.h"

namespace tarnwell::devserver {
namespace {

using namespace std::chrono_literals;

constexpr const char* kAttachments = "harrowgate-attachments";  // eu-west-1
constexpr const char* kSamplePdf = "HVDC-PROD/files/1001/site-plan.pdf";

void replaceHeader(httplib::Request& request, const std::string& name, const std::string& value) {
    request.headers.erase(name);
    request.set_header(name.c_str(), value);
}

std::string s3CodeOf(const std::string& body) {
    std::smatch match;
    return std::regex_search(body, match, std::regex("<Code>([^<]*)</Code>")) ? match[1].str()
                                                                              : "(no code)";
}

struct S3Answer {
    int status = 0;
    std::string code;
};

class ObjectStoreRoutesTest : public ::testing::Test {
protected:
    httplib::Client client() const {
        httplib::Client client = serving_.client();
        client.set_url_encode(false);
        return client;
    }

    TemporaryCredentials issue(const std::string& key = kPhotoKey) {
        return server_.credentialIssuer().issueUploadCredentials(kMedia, key);
    }

    httplib::Result send(const httplib::Request& request) { return client().send(request); }

    S3Answer answerOf(const httplib::Request& request) {
        auto response = send(request);
        EXPECT_TRUE(response) << httplib::to_string(response.error());
        return response ? S3Answer{response->status, s3CodeOf(response->body)} : S3Answer{};
    }

    Json storedObjects() {
        auto response = client().Get("/admin/objects");
        return response ? Json::parse(response->body) : Json();
    }

    std::string presigned(const std::string& bucket, const std::string& key) {
        return *server_.downloadAddresses().presignedGetAddress(
            bucket, key, "127.0.0.1:" + std::to_string(serving_.port()));
    }

    // The path and query of an address.
    static std::string targetOf(const std::string& address) {
        return address.substr(address.find('/', std::string("http://").size()));
    }

    DevServer server_ = serverWithData();
    Serving serving_{server_};
};

TEST_F(ObjectStoreRoutesTest, PutStoresTheExactBytesAndHeadersAndPresignedGetReturnsThem) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b) {
        everyByte += static_cast<char>(b);
    }
    const struct {
        const char* name;
        std::string key;
        std::string body;
        std::string contentType;
    } uploads[] = {
        {"every byte value", kPhotoKey, everyByte, "image/jpeg"},
        {"text, which the server library would compress", "HVDC-PROD/jobs/77/notes.txt",
         std::string(4000, 'a'), "text/plain"},
        {"a key with blanks and letters outside ASCII", "HVDC-PROD/jobs/77/Grün Weg 3 (b).jpg",
         "photo", "image/jpeg"},
        {"an empty body without a type", "HVDC-PROD/jobs/77/empty.bin", "", ""},
    };
    for (const auto& u : uploads) {
        SCOPED_TRACE(u.name);
        Upload upload{.credentials = issue(u.key), .key = u.key, .body = u.body};
        upload.headers = {{"Content-Disposition", "attachment; filename=x"}};
        if (!u.contentType.empty()) {
            upload.headers.emplace_back("Content-Type", u.contentType);
        }

        auto put = send(signedPut(kMedia, upload, serving_.port()));

        ASSERT_TRUE(put);
        ASSERT_EQ(put->status, 200) << put->body;
        EXPECT_EQ(put->get_header_value("ETag"), "\"" + md5Hex(u.body) + "\"");
        const std::string address = presigned(kMedia, u.key);
        auto get = client().Get(targetOf(address), {{"Accept-Encoding", "gzip, br"}});
        ASSERT_TRUE(get);
        ASSERT_EQ(get->status, 200) << get->body;
        EXPECT_EQ(get->body, u.body);
        EXPECT_FALSE(get->has_header("Content-Encoding"));
        EXPECT_EQ(get->get_header_value("Content-Type"),
                  u.contentType.empty() ? "binary/octet-stream" : u.contentType);
        EXPECT_EQ(get->get_header_value("Content-Disposition"), "attachment; filename=x");
        EXPECT_EQ(get->get_header_value("ETag"), put->get_header_value("ETag"));
    }
}

TEST_F(ObjectStoreRoutesTest, HeadGivesTheHeadersOfGetWithoutTheBody) {
    const std::string host = "127.0.0.1:" + std::to_string(serving_.port());
    auto get = client().Get(targetOf(presigned(kAttachments, kSamplePdf)));
    auto head = client().Head(targetOf(*server_.downloadAddresses().presignedAddress(
        "HEAD", kAttachments, kSamplePdf, host, 60s)));

    ASSERT_TRUE(get);
    ASSERT_TRUE(head);
    ASSERT_EQ(get->status, 200);
    ASSERT_EQ(head->status, 200) << head->body;
    EXPECT_TRUE(head->body.empty());
    EXPECT_EQ(get->get_header_value("Content-Type"), "application/pdf");
    EXPECT_TRUE(get->body.starts_with("%PDF-1.4"));
    for (const char* name :
         {"Content-Length", "Content-Type", "Content-Disposition", "ETag", "Last-Modified"}) {
        EXPECT_EQ(head->get_header_value(name), get->get_header_value(name)) << name;
    }
    EXPECT_EQ(get->get_header_value("ETag"), "\"" + md5Hex(get->body) + "\"");
}

TEST_F(ObjectStoreRoutesTest, RefusedPutsGiveTheirS3ErrorAndStoreNothing) {
    const TemporaryCredentials other = issue("HVDC-PROD/jobs/77/other.jpg");
    const TemporaryCredentials expired = issue();
    ASSERT_EQ(client()
                  .Post("/admin/objects/credentials/expire",
                        Json{{"accessKeyId", expired.accessKeyId}}.dump(), "application/json")
                  ->status,
              204);
    // Only the next one is born expired; the cases below get good ones.
    ASSERT_EQ(client()
                  .Post("/admin/objects/credentials/expire", Json{{"nextUploads", 1}}.dump(),
                        "application/json")
                  ->status,
              204);
    const TemporaryCredentials bornExpired = issue();
    const std::string media = kMedia;
    using Before = std::function<void(Upload&)>;
    using After = std::function<void(httplib::Request&)>;
    const struct {
        const char* name;
        Before before;
        After after;
        int status;
        const char* code;
    } cases[] = {
        {"a signature changed in one character",
         {},
         [](httplib::Request& r) {
             std::string authorization = r.get_header_value("Authorization");
             authorization.back() = authorization.back() == '0' ? '1' : '0';
             replaceHeader(r, "Authorization", authorization);
         },
         403,
         "SignatureDoesNotMatch"},
        {"Content-Type changed after signing",
         {},
         [](httplib::Request& r) { replaceHeader(r, "Content-Type", "text/html"); },
         403,
         "SignatureDoesNotMatch"},
        {"Content-Disposition changed after signing",
         {},
         [](httplib::Request& r) {
             replaceHeader(r, "Content-Disposition", "attachment; filename=photo.exe");
         },
         403,
         "SignatureDoesNotMatch"},
        {"an unsigned x-amz-* header",
         {},
         [](httplib::Request& r) { r.set_header("x-amz-meta-note", "added later"); },
         403,
         "AccessDenied"},
        {"the payload hash of another body",
         [](Upload& u) { u.payloadHash = sha256Hex("another body"); },
         {},
         400,
         "XAmzContentSHA256Mismatch"},
        {"the sessionToken of other credentials",
         [&other](Upload& u) { u.sessionToken = other.sessionToken; },
         {},
         403,
         "InvalidToken"},
        {"expired credentials",
         [&expired](Upload& u) { u.credentials = expired; },
         {},
         403,
         "ExpiredToken"},
        {"credentials issued after the next upload's were to expire",
         [&bornExpired](Upload& u) { u.credentials = bornExpired; },
         {},
         403,
         "ExpiredToken"},
        {"a date 16 minutes old",
         [](Upload& u) { u.signedAt -= 16min; },
         {},
         403,
         "RequestTimeTooSkewed"},
        {"a region other than the bucket's",
         [](Upload& u) { u.region = "eu-west-1"; },
         {},
         400,
         "AuthorizationHeaderMalformed"},
        {"a service other than s3",
         [](Upload& u) { u.service = "sqs"; },
         {},
         400,
         "AuthorizationHeaderMalformed"},
        {"a key other than the one issued",
         [](Upload& u) { u.key = "HVDC-PROD/jobs/77/other.jpg"; },
         {},
         403,
         "AccessDenied"},
        {"a key with \"..\" that a path would fold into the issued one",
         [](Upload& u) { u.key = "HVDC-PROD/jobs/78/../77/photo.jpg"; },
         {},
         403,
         "AccessDenied"},
        {"the issued key with percent-encoded slashes, signed as sent",
         [media](Upload& u) { u.signedPath = "/" + media + "/HVDC-PROD%2Fjobs%2F77%2Fphoto.jpg"; },
         {},
         403,
         "SignatureDoesNotMatch"},
        {"a key with a blank",
         [](Upload& u) { u.key = "HVDC-PROD/jobs/77/photo .jpg"; },
         {},
         403,
         "AccessDenied"},
        {"a key with letters outside ASCII",
         [](Upload& u) { u.key = "HVDC-PROD/jobs/77/ph\xc3\xb6to.jpg"; },
         {},
         403,
         "AccessDenied"},
        {"a key that is not well escaped",
         {},
         [media](httplib::Request& r) { r.path = "/" + media + "/HVDC-PROD/jobs/77/ph%zzoto.jpg"; },
         400,
         "InvalidURI"},
        {"an Authorization without its Signature",
         {},
         [](httplib::Request& r) {
             std::string authorization = r.get_header_value("Authorization");
             replaceHeader(r, "Authorization",
                           authorization.substr(0, authorization.find(", Signature=")));
         },
         400,
         "AuthorizationHeaderMalformed"},
        {"an Authorization with a repeated SignedHeaders",
         {},
         [](httplib::Request& r) {
             replaceHeader(r, "Authorization",
                           r.get_header_value("Authorization") + ", SignedHeaders=host");
         },
         400,
         "AuthorizationHeaderMalformed"},
        {"the bucket of another region",
         {},
         [](httplib::Request& r) { r.path = pathOf(kAttachments, kPhotoKey); },
         400,
         "AuthorizationHeaderMalformed"},
        {"a bucket the store does not have",
         {},
         [](httplib::Request& r) { r.path = pathOf("harrowgate-archive", kPhotoKey); },
         404,
         "NoSuchBucket"},
    };
    const Json before = storedObjects();
    ASSERT_EQ(before.size(), 3u);
    for (const auto& c : cases) {
        Upload upload{.credentials = issue()};
        if (c.before) {
            c.before(upload);
        }
        httplib::Request request = signedPut(kMedia, upload, serving_.port());
        if (c.after) {
            c.after(request);
        }

        const S3Answer answer = answerOf(request);

        EXPECT_EQ(answer.status, c.status) << c.name;
        EXPECT_EQ(answer.code, c.code) << c.name;
    }
    EXPECT_EQ(storedObjects(), before);
}

TEST_F(ObjectStoreRoutesTest, SignedHeaderValuesSentWithExtraBlanksStillVerify) {
    Upload upload{.credentials = issue()};
    httplib::Request request = signedPut(kMedia, upload, serving_.port());
    replaceHeader(request, "Content-Disposition", " attachment;    filename=photo.jpg   ");
    replaceHeader(request, "Content-Type", "image/jpeg  ");

    EXPECT_EQ(answerOf(request).status, 200);
}

TEST_F(ObjectStoreRoutesTest, PresignedAddressesAreRefusedWhenChangedExpiredOrForAMissingKey) {
    const std::string address = targetOf(presigned(kAttachments, kSamplePdf));
    const auto changed = [&address](const std::string& from, const std::string& to) {
        std::string text = address;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const auto shortLived = targetOf(*server_.downloadAddresses().presignedGetAddress(
        kAttachments, kSamplePdf, "127.0.0.1:" + std::to_string(serving_.port()), 1s));
    const struct {
        const char* name;
        std::string target;
        int status;
        const char* code;
    } cases[] = {
        {"a key the store does not hold", targetOf(presigned(kAttachments, "HVDC-PROD/none.pdf")),
         404, "NoSuchKey"},
        {"one query value changed", changed("X-Amz-Expires=3600", "X-Amz-Expires=3601"), 403,
         "SignatureDoesNotMatch"},
        {"another key in the path", changed("site-plan.pdf", "site-plan2.pdf"), 403,
         "SignatureDoesNotMatch"},
        {"a signature cut short", address.substr(0, address.size() - 1), 403,
         "SignatureDoesNotMatch"},
    };
    for (const auto& c : cases) {
        auto response = client().Get(c.target);
        ASSERT_TRUE(response) << c.name;
        EXPECT_EQ(response->status, c.status) << c.name;
        EXPECT_EQ(s3CodeOf(response->body), c.code) << c.name << ": " << response->body;
    }

    // The address's own clock, in whole seconds, has to pass its last second.
    std::this_thread::sleep_for(2100ms);
    auto stale = client().Get(shortLived);
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->status, 403);
    EXPECT_EQ(s3CodeOf(stale->body), "AccessDenied");
    EXPECT_NE(stale->body.find("<Message>Request has expired</Message>"), std::string::npos);

    ASSERT_EQ(client().Post("/admin/objects/credentials/expire", "", "application/json")->status,
              204);
    auto expired = client().Get(address);
    ASSERT_TRUE(expired);
    EXPECT_EQ(expired->status, 403);
    EXPECT_EQ(s3CodeOf(expired->body), "ExpiredToken");
}

TEST_F(ObjectStoreRoutesTest, AClientThatHangsUpInTheBodyStoresNothing) {
    Upload upload{.credentials = issue(), .body = std::string(1000, 'x')};
    upload.payloadHash = std::string(kUnsignedPayload);
    const httplib::Request request = signedPut(kMedia, upload, serving_.port());
    std::string raw = "PUT " + request.path + " HTTP/1.1\r\n";
    for (const auto& [name, value] : request.headers) {
        raw += name + ": " + value + "\r\n";
    }
    raw += "Content-Length: 1000\r\n\r\n" + std::string(400, 'x');
    const Json before = storedObjects();

    rawExchange(serving_.port(), raw, true);
    // Until the server has read the end of the connection.
    std::this_thread::sleep_for(200ms);

    EXPECT_EQ(storedObjects(), before);
    EXPECT_EQ(answerOf(signedPut(kMedia, upload, serving_.port())).status, 200);
}

TEST_F(ObjectStoreRoutesTest, FaultsApplyToStoreRequests) {
    auto fault = [this](const Json& json) {
        ASSERT_EQ(client().Post("/admin/faults", json.dump(), "application/json")->status, 201);
    };
    fault({{"method", "PUT"},
           {"path", std::string("/") + kMedia + "/*"},
           {"status", 503},
           {"skip", 1},
           {"times", 1}});
    std::vector<int> statuses;
    for (const char* name : {"first.jpg", "second.jpg", "third.jpg"}) {
        const std::string key = std::string("HVDC-PROD/jobs/77/") + name;
        statuses.push_back(answerOf(signedPut(kMedia, Upload{.credentials = issue(key), .key = key},
                                              serving_.port()))
                               .status);
    }
    EXPECT_EQ(statuses, (std::vector<int>{200, 503, 200}));
    const Json stored = storedObjects();
    EXPECT_EQ(stored.size(), 5u);
    EXPECT_FALSE(std::ranges::any_of(stored, [](const Json& object) {
        return object.at("key") == "HVDC-PROD/jobs/77/second.jpg";
    }));

    const std::string address = targetOf(presigned(kAttachments, kSamplePdf));
    const std::string pdf = client().Get(address)->body;
    fault({{"method", "GET"},
           {"path", std::string("/") + kAttachments + "/*"},
           {"dropAfterBytes", pdf.size() / 2},
           {"delayMs", 50},
           {"times", 1}});
    const std::string raw =
        rawExchange(serving_.port(), "GET " + address + " HTTP/1.1\r\nHost: 127.0.0.1:"
                                         + std::to_string(serving_.port()) + "\r\n\r\n");
    const auto headersEnd = raw.find("\r\n\r\n");
    ASSERT_NE(headersEnd, std::string::npos) << raw;
    EXPECT_NE(raw.find("Content-Length: " + std::to_string(pdf.size())), std::string::npos);
    EXPECT_EQ(raw.substr(headersEnd + 4), pdf.substr(0, pdf.size() / 2));
    EXPECT_EQ(client().Get(address)->body, pdf);

    const Json log = Json::parse(client().Get("/admin/requests")->body);
    EXPECT_EQ(std::ranges::count_if(log,
                                    [](const Json& entry) {
                                        return entry.at("path").get<std::string>().starts_with(
                                            std::string("/") + kAttachments + "/");
                                    }),
              3);
}

TEST_F(ObjectStoreRoutesTest, AdminRoutesPutListAndReadObjectsAndIssueCredentials) {
    const std::string path =
        std::string("/admin/objects/") + kAttachments + "/HVDC-PROD/files/2001/a.txt";
    auto put = client().Put(path, {{"Content-Disposition", "attachment; filename=a.txt"}}, "abc",
                            "text/plain");
    ASSERT_TRUE(put);
    EXPECT_EQ(put->status, 201);
    auto read = client().Get(path);
    ASSERT_TRUE(read);
    const Json description = Json::parse(read->body);
    EXPECT_EQ(description.at("bodyBase64"), "YWJj");
    EXPECT_EQ(description.at("contentType"), "text/plain");
    EXPECT_EQ(description.at("contentDisposition"), "attachment; filename=a.txt");
    EXPECT_EQ(description.at("etag"), md5Hex("abc"));
    EXPECT_EQ(client().Get(targetOf(description.at("downloadUrl")))->body, "abc");
    EXPECT_EQ(storedObjects().size(), 4u);

    auto issued =
        client().Post("/admin/objects/credentials",
                      Json{{"bucket", kMedia}, {"key", kPhotoKey}}.dump(), "application/json");
    ASSERT_TRUE(issued);
    ASSERT_EQ(issued->status, 201);
    const Json credentials = Json::parse(issued->body);
    for (const char* field : {"accessKeyId", "secretAccessKey", "sessionToken", "expiration"}) {
        EXPECT_FALSE(credentials.at(field).get<std::string>().empty()) << field;
    }
    EXPECT_EQ(client()
                  .Post("/admin/objects/credentials",
                        Json{{"bucket", "harrowgate-archive"}, {"key", kPhotoKey}}.dump(),
                        "application/json")
                  ->status,
              400);
    const std::string listed = client().Get("/admin/objects/credentials")->body;
    EXPECT_NE(listed.find(credentials.at("accessKeyId").get<std::string>()), std::string::npos);
    EXPECT_EQ(listed.find(credentials.at("secretAccessKey").get<std::string>()), std::string::npos);
    EXPECT_EQ(listed.find(credentials.at("sessionToken").get<std::string>()), std::string::npos);
    EXPECT_EQ(client()
                  .Post("/admin/objects/credentials/expire",
                        Json{{"accessKeyId", "ASIANOTISSUED"}}.dump(), "application/json")
                  ->status,
              404);

    ASSERT_EQ(client().Post("/admin/objects/reset", "", "application/json")->status, 204);
    EXPECT_EQ(storedObjects().size(), 3u);
}

// curl's own Signature Version 4 signer, which shares nothing with the store's checks.
TEST_F(ObjectStoreRoutesTest, APutThatCurlSignsIsStored) {
    if (!std::filesystem::exists("/usr/bin/curl")) {
        GTEST_SKIP() << "curl is not installed";
    }
    const std::string key = "HVDC-PROD/jobs/77/Grün Weg.jpg";
    const TemporaryCredentials credentials = issue(key);
    QTemporaryDir dir;
    const std::string file = dir.filePath("photo.jpg").toStdString();
    const std::string body = "curl's photo bytes";
    std::ofstream(file, std::ios::binary) << body;
    const std::string command =
        "/usr/bin/curl -s -o /dev/null -w '%{http_code}' -X PUT --aws-sigv4 'aws:amz:eu-west-2:s3'"
        " --user '" + credentials.accessKeyId + ":" + credentials.secretAccessKey + "'"
        " -H 'x-amz-security-token: " + credentials.sessionToken + "'"
        " -H 'x-amz-content-sha256: " + sha256Hex(body) + "'"
        " -H 'Content-Type: image/jpeg' --data-binary @" + file + " 'http://127.0.0.1:"
        + std::to_string(serving_.port()) + pathOf(kMedia, key) + "' > " + file + ".status";

    ASSERT_EQ(std::system(command.c_str()), 0);

    std::ifstream status(file + ".status");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(status), {}), "200");
    auto get = client().Get(targetOf(presigned(kMedia, key)));
    ASSERT_TRUE(get);
    EXPECT_EQ(get->body, body);
}

TEST(ObjectStoreLimitTest, APutAboveTheSizeLimitIsRefused) {
    QTemporaryDir dir;
    std::filesystem::create_directory(dir.filePath("objects").toStdString());
    std::ofstream(dir.filePath("objects/buckets.json").toStdString())
        << R"({"maxObjectBytes": 64, "buckets": [{"name": "harrowgate-field-media",
                                                 "region": "eu-west-2"}]})";
    DevServer server = serverWithData(dir.path().toStdString());
    Serving serving(server);
    httplib::Client client = serving.client();
    const struct {
        size_t size;
        int status;
        const char* code;
    } cases[] = {{64, 200, "(no code)"}, {65, 400, "EntityTooLarge"}};
    for (const auto& c : cases) {
        const Upload upload{
            .credentials = server.credentialIssuer().issueUploadCredentials(kMedia, kPhotoKey),
            .body = std::string(c.size, 'p')};

        auto response = client.send(signedPut(kMedia, upload, serving.port()));

        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status) << c.size;
        EXPECT_EQ(s3CodeOf(response->body), c.code) << c.size;
    }
    EXPECT_EQ(Json::parse(client.Get("/admin/objects")->body).at(0).at("size"), 64);
}

}  // namespace
}  // namespace tarnwell::devserver
