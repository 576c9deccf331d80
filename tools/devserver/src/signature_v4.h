#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnwell::devserver {

// The calculation of AWS Signature Version 4 as the AWS documentation gives it for Amazon S3
// ("Authenticating Requests (AWS Signature Version 4)" of the Amazon S3 API reference), for the
// object store to check requests and sign the addresses it hands out.

inline constexpr std::string_view kSignatureAlgorithm = "AWS4-HMAC-SHA256";
inline constexpr std::string_view kUnsignedPayload = "UNSIGNED-PAYLOAD";
inline constexpr std::string_view kScopeTerminator = "aws4_request";

// Name and value pairs, decoded, in the order they came.
using QueryItems = std::vector<std::pair<std::string, std::string>>;
// Header names in any case and values as received.
using HeaderItems = std::vector<std::pair<std::string, std::string>>;

// "<yyyymmdd>/<region>/<service>/aws4_request": the day, place and service a signing key is
// good for.
struct CredentialScope {
    std::string date;
    std::string region;
    std::string service;

    std::string text() const;
};

// What is signed of one request. The signed header names are lower-case and sorted; a named
// header that the request lacks counts as empty.
struct CanonicalRequest {
    std::string method;
    std::string canonicalUri;
    QueryItems query;
    HeaderItems headers;
    std::vector<std::string> signedHeaders;
    std::string payloadHash;

    std::string text() const;
};

// Items encoded and sorted by name, then value; an item without a value keeps its "=".
std::string canonicalQueryString(const QueryItems& query);
// Without blanks at either end, and each run of blanks inside as one.
std::string canonicalHeaderValue(std::string_view value);
// "host;range;x-amz-date"
std::string joinedHeaderNames(const std::vector<std::string>& names);

std::string stringToSign(std::string_view amzDate, const CredentialScope& scope,
                         std::string_view canonicalRequestText);
// Lower-case hexadecimal HMAC of the string to sign under the key derived for the scope.
std::string signatureOf(std::string_view secretAccessKey, std::string_view amzDate,
                        const CredentialScope& scope, const CanonicalRequest& request);

// "20130524T000000Z", UTC; none for any other form.
std::optional<std::chrono::sys_seconds> parseAmzDate(std::string_view text);
std::string amzDateText(std::chrono::sys_seconds time);

}  // namespace tarnwell::devserver
