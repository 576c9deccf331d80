// The signer against the worked examples of the AWS Signature Version 4 documentation for S3
// (examplebucket, us-east-1, 24 May 2013).
#include <gtest/gtest.h>

#include "core/services/s3/aws_signature_v4.h"

namespace tarnwell {
namespace {

const AwsCredentials kExampleCredentials{QStringLiteral("AKIAIOSFODNN7EXAMPLE"),
                                         QStringLiteral("wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY"),
                                         QString()};
const QByteArray kEmptyHash =
    QByteArrayLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

QDateTime exampleTime() {
    return QDateTime(QDate(2013, 5, 24), QTime(0, 0), Qt::UTC);
}

struct DocumentedExample {
    const char* name;
    AwsSignatureV4::Request request;
    const char* signature;
};

std::vector<DocumentedExample> documentedExamples() {
    const QByteArray host = QByteArrayLiteral("examplebucket.s3.amazonaws.com");
    const QByteArray date = QByteArrayLiteral("20130524T000000Z");
    return {
        {"GET Object with a range",
         {"GET",
          "/test.txt",
          "",
          {{"Host", host},
           {"Range", "bytes=0-9"},
           {"x-amz-content-sha256", kEmptyHash},
           {"x-amz-date", date}},
          kEmptyHash},
         "f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41"},
        {"PUT Object",
         {"PUT",
          AwsSignatureV4::uriEncode("/test$file.text", true),
          "",
          {{"Host", host},
           {"Date", "Fri, 24 May 2013 00:00:00 GMT"},
           {"x-amz-date", date},
           {"x-amz-storage-class", "REDUCED_REDUNDANCY"},
           {"x-amz-content-sha256", AwsSignatureV4::sha256Hex("Welcome to Amazon S3.")}},
          AwsSignatureV4::sha256Hex("Welcome to Amazon S3.")},
         "98ad721746da40c64f1a55b78f14c238d841ea1380cd77a1b5971af0ece108bd"},
        {"GET Bucket lifecycle",
         {"GET",
          "/",
          "lifecycle=",
          {{"Host", host}, {"x-amz-date", date}, {"x-amz-content-sha256", kEmptyHash}},
          kEmptyHash},
         "fea454ca298b7da1c68078a5d1bdbfbbe0d65c699e0f91ac7a200a0136783543"},
        {"GET Bucket (list objects)",
         {"GET",
          "/",
          "max-keys=2&prefix=J",
          {{"Host", host}, {"x-amz-date", date}, {"x-amz-content-sha256", kEmptyHash}},
          kEmptyHash},
         "34b48302e7b5fa45bde8084f4b7868a86f0a534bc59db6670ed5711ef69dc6f7"},
    };
}

TEST(AwsSignatureV4Test, ReproducesTheDocumentedSignatures) {
    const AwsSignatureV4 signer(QStringLiteral("us-east-1"), QStringLiteral("s3"));
    for (const DocumentedExample& example : documentedExamples()) {
        EXPECT_EQ(
            signer.signature(example.request, kExampleCredentials.secretAccessKey, exampleTime()),
            QByteArray(example.signature))
            << example.name;
    }
}

TEST(AwsSignatureV4Test, TheDocumentedPutHasItsCanonicalRequestAndAuthorizationHeader) {
    const AwsSignatureV4 signer(QStringLiteral("us-east-1"), QStringLiteral("s3"));
    const AwsSignatureV4::Request put = documentedExamples()[1].request;
    EXPECT_EQ(AwsSignatureV4::canonicalRequest(put).toStdString(),
              std::string("PUT\n/test%24file.text\n\n"
                          "date:Fri, 24 May 2013 00:00:00 GMT\n"
                          "host:examplebucket.s3.amazonaws.com\n"
                          "x-amz-content-sha256:"
                          "44ce7dd67c959e0d3524ffac1771dfbba87d2b6b4b4e99e42034a8b803f8b072\n"
                          "x-amz-date:20130524T000000Z\n"
                          "x-amz-storage-class:REDUCED_REDUNDANCY\n\n"
                          "date;host;x-amz-content-sha256;x-amz-date;x-amz-storage-class\n"
                          "44ce7dd67c959e0d3524ffac1771dfbba87d2b6b4b4e99e42034a8b803f8b072"));
    EXPECT_EQ(
        signer.authorization(put, kExampleCredentials, exampleTime()),
        QByteArray("AWS4-HMAC-SHA256 "
                   "Credential=AKIAIOSFODNN7EXAMPLE/20130524/us-east-1/s3/aws4_request, "
                   "SignedHeaders=date;host;x-amz-content-sha256;x-amz-date;"
                   "x-amz-storage-class, "
                   "Signature=98ad721746da40c64f1a55b78f14c238d841ea1380cd77a1b5971af0ece108bd"));
}

TEST(AwsSignatureV4Test, AKeyIsEncodedSegmentBySegment) {
    struct Case {
        const char* key;
        const char* encoded;
    };
    const Case cases[] = {
        {"HVDC-PROD/jobs/77/a1b2", "HVDC-PROD/jobs/77/a1b2"},
        {"photos/my photo.jpg", "photos/my%20photo.jpg"},
        {"a+b=c&d/~_.-", "a%2Bb%3Dc%26d/~_.-"},
        {"caf\xC3\xA9/%41", "caf%C3%A9/%2541"},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(AwsSignatureV4::uriEncode(item.key, true), QByteArray(item.encoded)) << item.key;
    }
    EXPECT_EQ(AwsSignatureV4::uriEncode("a/b", false), QByteArray("a%2Fb"));
}

}  // namespace
}  // namespace tarnwell
