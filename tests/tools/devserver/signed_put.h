/*
 * Builds a signed S3 PUT request for tests to send to a server on the local machine. Upload holds
 * what the client would choose, and signedPut turns it into an httplib::Request with its Signature
 * Version 4 Authorization header. The optional fields replace values that are otherwise derived,
 * and a replaced value is used both in what is sent and in what is signed, so the two still agree.
 */
#pragma once

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "credential_store.h"
#include "digest.h"
#include "signature_v4.h"
#include "temporary_credentials.h"
#include "uri_encoding.h"

namespace tarnwell::devserver {

constexpr const char* kMedia = "harrowgate-field-media";  // eu-west-2
constexpr const char* kMediaRegion = "eu-west-2";
constexpr const char* kPhotoKey = "HVDC-PROD/jobs/77/photo.jpg";

// One PutObject as a client signs it, following the AWS documentation's steps, before any
// tampering.
struct Upload {
    TemporaryCredentials credentials;
    std::string key = kPhotoKey;
    // The explicit length carries the string past its embedded zero byte; without it the body
    // would end after 11 bytes. The 20 bytes are the 19 written here and the literal's own
    // terminating zero.
    std::string body = std::string("\xff\xd8\xff\xe0 photo \x00\x01 bytes", 20);
    HeaderItems headers{{"Content-Type", "image/jpeg"},
                        {"Content-Disposition", "attachment; filename=photo.jpg"}};
    std::string region = kMediaRegion;
    std::string service = "s3";
    // Read from the clock each time an Upload is made without a time of its own.
    std::chrono::sys_seconds signedAt = CredentialStore::systemClock();
    std::optional<std::string> payloadHash;   // the body's when absent
    std::optional<std::string> sessionToken;  // the credentials' when absent
    // The path the client signs, when not the one the key gives.
    std::optional<std::string> signedPath;
};

inline std::string pathOf(const std::string& bucket, const std::string& key) {
    return "/" + bucket + "/" + uriEncoded(key, true);
}

inline httplib::Request signedPut(const std::string& bucket, const Upload& upload, int port) {
    const std::string amzDate = amzDateText(upload.signedAt);
    HeaderItems headers = upload.headers;
    headers.emplace_back("Host", "127.0.0.1:" + std::to_string(port));
    headers.emplace_back("x-amz-date", amzDate);
    headers.emplace_back("x-amz-content-sha256",
                         upload.payloadHash.value_or(sha256Hex(upload.body)));
    headers.emplace_back("x-amz-security-token",
                         upload.sessionToken.value_or(upload.credentials.sessionToken));
    // Signature Version 4 wants the signed header names in lower case and sorted. The same list
    // goes into the canonical request and into SignedHeaders, so both must come from here.
    std::vector<std::string> names;
    for (const auto& [name, value] : headers) {
        std::string lower = name;
        // The parameter is unsigned char because std::tolower is undefined for negative char
        // values.
        std::ranges::transform(lower, lower.begin(),
                               [](unsigned char c) { return std::tolower(c); });
        names.push_back(lower);
    }
    std::ranges::sort(names);
    // The scope takes the day alone, the first eight characters: 20250314 from 20250314T102000Z.
    const CredentialScope scope{amzDate.substr(0, 8), upload.region, upload.service};
    const std::string path = pathOf(bucket, upload.key);
    const CanonicalRequest canonical{"PUT", upload.signedPath.value_or(path),
                                     {},    headers,
                                     names, upload.payloadHash.value_or(sha256Hex(upload.body))};
    httplib::Request request;
    request.method = "PUT";
    request.path = upload.signedPath.value_or(path);
    request.body = upload.body;
    for (const auto& [name, value] : headers) {
        request.set_header(name.c_str(), value);
    }
    // Set after signing and kept out of the headers list, since the signature cannot cover the
    // header that carries it.
    request.set_header(
        "Authorization",
        "AWS4-HMAC-SHA256 Credential=" + upload.credentials.accessKeyId + "/" + scope.text()
            + ", SignedHeaders=" + joinedHeaderNames(names) + ", Signature="
            + signatureOf(upload.credentials.secretAccessKey, amzDate, scope, canonical));
    return request;
}

}  // namespace tarnwell::devserver
