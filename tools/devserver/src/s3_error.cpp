/*
 * Builds the object store's refusals as plain values and writes one out as an XML answer. The
 * factories fix the status and code, so callers choose a refusal by name and at most add a reason.
 * Such a value can be returned and compared without a response at hand; sendS3Error is the one
 * step that touches the HTTP response.
 */
#include "s3_error.h"

#include <httplib.h>

#include "ascii_text.h"
#include "digest.h"

namespace tarnwell::devserver {

namespace {

// Copies both texts into the error, so a reason built from a temporary string may go away once the
// factory returns.
S3Error refusal(int status, std::string_view code, std::string_view message) {
    return S3Error{status, std::string(code), std::string(message)};
}

}  // namespace

// The reason continues a fixed opening, so it should read as the second half of a sentence.
S3Error S3Error::authorizationHeaderMalformed(std::string_view reason) {
    return refusal(400, "AuthorizationHeaderMalformed",
                   "The authorization header is malformed; " + std::string(reason));
}

// Unlike in the header form, the reason is the whole message, so the caller passes a complete
// sentence.
S3Error S3Error::authorizationQueryParametersError(std::string_view reason) {
    return refusal(400, "AuthorizationQueryParametersError", reason);
}

S3Error S3Error::contentSha256Mismatch() {
    return refusal(400, "XAmzContentSHA256Mismatch",
                   "The provided 'x-amz-content-sha256' header does not match what was computed.");
}

S3Error S3Error::entityTooLarge() {
    return refusal(400, "EntityTooLarge", "Your proposed upload exceeds the maximum allowed size");
}

S3Error S3Error::invalidRequest(std::string_view reason) {
    return refusal(400, "InvalidRequest", reason);
}

S3Error S3Error::invalidUri() {
    return refusal(400, "InvalidURI", "Couldn't parse the specified URI.");
}

S3Error S3Error::signatureDoesNotMatch() {
    return refusal(403, "SignatureDoesNotMatch",
                   "The request signature we calculated does not match the signature you "
                   "provided. Check your key and signing method.");
}

S3Error S3Error::invalidAccessKeyId() {
    return refusal(403, "InvalidAccessKeyId",
                   "The AWS Access Key Id you provided does not exist in our records.");
}

S3Error S3Error::invalidToken() {
    return refusal(403, "InvalidToken", "The provided token is malformed or otherwise invalid.");
}

S3Error S3Error::expiredToken() {
    return refusal(403, "ExpiredToken", "The provided token has expired.");
}

S3Error S3Error::requestTimeTooSkewed() {
    return refusal(403, "RequestTimeTooSkewed",
                   "The difference between the request time and the current time is too large.");
}

S3Error S3Error::accessDenied(std::string_view reason) {
    return refusal(403, "AccessDenied", reason);
}

S3Error S3Error::noSuchBucket() {
    return refusal(404, "NoSuchBucket", "The specified bucket does not exist");
}

S3Error S3Error::noSuchKey() {
    return refusal(404, "NoSuchKey", "The specified key does not exist.");
}

void sendS3Error(httplib::Response& response, const S3Error& error) {
    const std::string requestId = upperCase(randomHex(8));
    response.status = error.status;
    response.set_header("x-amz-request-id", requestId);
    // The message is escaped because a reason may quote the request, such as the region named in a
    // credential; a '<' in it would otherwise break the document. The codes set above hold only
    // letters and digits and go in as they are.
    response.set_content("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error><Code>" + error.code
                             + "</Code><Message>" + xmlEscaped(error.message)
                             + "</Message><RequestId>" + requestId + "</RequestId></Error>",
                         "application/xml");
}

}  // namespace tarnwell::devserver
