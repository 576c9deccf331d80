/*
 * Builds presigned S3-style addresses that let a client fetch one object without credentials of
 * its own. Each address gets newly issued read credentials for that bucket and key, and is signed
 * with their secret. The secret stays out of the address; the access key id and session token
 * travel in the query.
 */
#include "download_address_minter.h"

#include <algorithm>

#include "signature_v4.h"
#include "uri_encoding.h"

namespace tarnwell::devserver {

DownloadAddressMinter::DownloadAddressMinter(const ObjectStore& objects,
                                             CredentialStore& credentials)
    : objects_(objects), credentials_(credentials) {
}

std::optional<std::string> DownloadAddressMinter::presignedGetAddress(
    const std::string& bucket, const std::string& key, const std::string& host,
    std::chrono::seconds lifetime) {
    return presignedAddress("GET", bucket, key, host, lifetime);
}

std::optional<std::string> DownloadAddressMinter::presignedAddress(const std::string& method,
                                                                   const std::string& bucket,
                                                                   const std::string& key,
                                                                   const std::string& host,
                                                                   std::chrono::seconds lifetime) {
    const ObjectStore::Bucket* found = objects_.findBucket(bucket);
    // Only the bucket is looked up; a missing key still gets an address.
    if (!found) {
        return std::nullopt;
    }
    // Clamped before use, so the credentials and X-Amz-Expires carry the same lifetime; zero
    // becomes one second.
    lifetime = std::clamp(lifetime, std::chrono::seconds(1), SignatureV4Verifier::kLongestExpiry);
    const TemporaryCredentials reader =
        credentials_.issue(bucket, key, TemporaryCredentials::Grant::Read, lifetime);
    const std::string amzDate = amzDateText(credentials_.now());
    // The scope's day comes from the same text as X-Amz-Date, so the two cannot fall on different
    // sides of midnight.
    const CredentialScope scope{amzDate.substr(0, 8), found->region, "s3"};
    const std::string path = "/" + bucket + "/" + uriEncoded(key, true);
    const QueryItems query{{"X-Amz-Algorithm", std::string(kSignatureAlgorithm)},
                           {"X-Amz-Credential", reader.accessKeyId + "/" + scope.text()},
                           {"X-Amz-Date", amzDate},
                           {"X-Amz-Expires", std::to_string(lifetime.count())},
                           {"X-Amz-Security-Token", reader.sessionToken},
                           {"X-Amz-SignedHeaders", "host"}};
    // The signature covers the host, so the address must be requested under that same host name.
    const CanonicalRequest request{method,           path,     query,
                                   {{"host", host}}, {"host"}, std::string(kUnsignedPayload)};
    // The signature goes on last because it is computed over the query without it.
    return "http://" + host + path + "?" + canonicalQueryString(query)
           + "&X-Amz-Signature=" + signatureOf(reader.secretAccessKey, amzDate, scope, request);
}

}  // namespace tarnwell::devserver
