#pragma once

#include <chrono>
#include <expected>
#include <string>
#include <string_view>

#include "i_signing_secrets.h"
#include "s3_error.h"
#include "signature_v4.h"

namespace tarnwell::devserver {

// What the signature check reads of one request.
struct SignedRequest {
    std::string method;
    // Already in canonical form: "/<bucket>/" and the key's segments encoded.
    std::string canonicalUri;
    // As sent, still percent-encoded, without the "?".
    std::string rawQuery;
    HeaderItems headers;
    std::string_view body;
};

// Who signed a request that verified.
struct VerifiedSignature {
    std::string accessKeyId;
    // Empty when the request carried none.
    std::string securityToken;
};

// Checks a request signed with AWS Signature Version 4, in the Authorization header or in the
// query (a pre-signed address), for one region and service. It checks the form, the clock, that
// "host" and every "x-amz-*" header are signed, the signature and, for the header form, the
// payload hash; what the signer may do (tokens, keys) is the caller's to check.
// Note: the query form also refuses an address whose X-Amz-Date lies ahead of the clock by more
// than the allowed skew, so that no address can be made to last longer than seven days.
class SignatureV4Verifier {
public:
    static constexpr std::chrono::minutes kAllowedSkew{15};
    static constexpr std::chrono::seconds kLongestExpiry{7 * 24 * 3600};

    SignatureV4Verifier(const ISigningSecrets& secrets, std::string region,
                        std::string service = "s3");

    std::expected<VerifiedSignature, S3Error> verify(const SignedRequest& request,
                                                     std::chrono::sys_seconds now) const;

    // True for a request that carries its signature in the query.
    static bool isPresigned(const SignedRequest& request);

private:
    struct Claim;

    std::expected<Claim, S3Error> headerClaim(const SignedRequest& request,
                                              std::chrono::sys_seconds now) const;
    std::expected<Claim, S3Error> queryClaim(const SignedRequest& request,
                                             std::chrono::sys_seconds now) const;
    std::expected<void, S3Error> checkScope(const CredentialScope& scope, std::string_view amzDate,
                                            bool inQuery) const;
    std::expected<VerifiedSignature, S3Error> checkSignature(const SignedRequest& request,
                                                             const Claim& claim) const;

    const ISigningSecrets& secrets_;
    std::string region_;
    std::string service_;
};

}  // namespace tarnwell::devserver
