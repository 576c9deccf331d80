#pragma once

#include <string>
#include <string_view>

namespace httplib {
struct Response;
}

namespace tarnwell::devserver {

// One refusal of the object store, with the status, code and message that Amazon S3 gives for
// it (AWS documentation, "Error responses" of the Amazon S3 API reference).
struct S3Error {
    int status = 400;
    std::string code;
    std::string message;

    bool operator==(const S3Error&) const = default;

    static S3Error authorizationHeaderMalformed(std::string_view reason);
    static S3Error authorizationQueryParametersError(std::string_view reason);
    static S3Error contentSha256Mismatch();
    static S3Error entityTooLarge();
    static S3Error invalidRequest(std::string_view reason);
    static S3Error invalidUri();
    static S3Error signatureDoesNotMatch();
    static S3Error invalidAccessKeyId();
    static S3Error invalidToken();
    static S3Error expiredToken();
    static S3Error requestTimeTooSkewed();
    static S3Error accessDenied(std::string_view reason = "Access Denied");
    static S3Error noSuchBucket();
    static S3Error noSuchKey();
};

// The XML <Error> document with Code, Message and a fresh RequestId, which also goes out as the
// "x-amz-request-id" header.
void sendS3Error(httplib::Response& response, const S3Error& error);

}  // namespace tarnwell::devserver
