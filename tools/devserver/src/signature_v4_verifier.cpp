/*
 * Checks the Signature Version 4 of a request, given either in the Authorization header or in the
 * query of a pre-signed address. Each form has its own parser with its own error messages, and
 * both produce a Claim, so the signature is recomputed and compared in one place. Parsing settles
 * form, scope and time before a secret is looked up; the signature, the body hash and the expiry
 * come after. The first failing check decides the error, so reordering checks changes what a
 * client is told. The current time is passed in, which lets a caller fix it.
 */
#include "signature_v4_verifier.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "ascii_text.h"
#include "digest.h"
#include "uri_encoding.h"

namespace tarnwell::devserver {

namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

constexpr std::string_view kAmzHeaderPrefix = "x-amz-";
constexpr std::string_view kQueryParametersNeeded =
    "Query-string authentication version 4 requires the X-Amz-Algorithm, X-Amz-Credential, "
    "X-Amz-Signature, X-Amz-Date, X-Amz-SignedHeaders, and X-Amz-Expires parameters.";
constexpr std::string_view kUnsignedHeaders =
    "There were headers present in the request which were not signed";

// The access key id and the scope of a "Credential" value; none for any other form.
struct ParsedCredential {
    std::string accessKeyId;
    CredentialScope scope;
};

// Keeps empty parts, so callers can refuse them: "a//b" gives "a", "" and "b", and an empty text
// gives one empty part. For the last part end is npos, and substr cuts the oversized length at the
// end of the text.
std::vector<std::string> splitOn(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// Takes exactly five non-empty parts, as in "AKID/20130524/us-east-1/s3/aws4_request", so an
// access key id containing a '/' is refused. The date is only checked to be eight digits here;
// checkScope compares it with the request's timestamp.
std::optional<ParsedCredential> parseCredential(std::string_view text) {
    const std::vector<std::string> parts = splitOn(text, '/');
    if (parts.size() != 5 || std::ranges::any_of(parts, &std::string::empty) || parts[1].size() != 8
        || !std::ranges::all_of(parts[1], [](unsigned char c) { return std::isdigit(c); })
        || parts[4] != kScopeTerminator) {
        return std::nullopt;
    }
    return ParsedCredential{parts[0], CredentialScope{parts[1], parts[2], parts[3]}};
}

// Lower-case, sorted and without repeats, as the canonical request lists them.
std::optional<std::vector<std::string>> parseSignedHeaders(std::string_view text) {
    // The names are checked, not repaired. adjacent_find looks for a neighbour that is not
    // strictly greater, so both "x-amz-date;host" and "host;host" are refused. The binary searches
    // on the result depend on this order.
    std::vector<std::string> names = splitOn(text, ';');
    const bool wellFormed =
        std::ranges::none_of(
            names, [](const std::string& name) { return name.empty() || lowerCase(name) != name; })
        && std::ranges::adjacent_find(names, std::ranges::greater_equal()) == names.end();
    return wellFormed ? std::optional(std::move(names)) : std::nullopt;
}

// The name asked for must already be lower-case, as only the header's own name is converted.
std::vector<std::string> valuesOf(const HeaderItems& headers, std::string_view lowerName) {
    std::vector<std::string> values;
    for (const auto& [name, value] : headers) {
        if (lowerCase(name) == lowerName) {
            values.push_back(value);
        }
    }
    return values;
}

// Of a repeated header the first value counts.
std::optional<std::string> headerOf(const HeaderItems& headers, std::string_view lowerName) {
    std::vector<std::string> values = valuesOf(headers, lowerName);
    return values.empty() ? std::nullopt : std::optional(values.front());
}

// signedNames must be sorted for the binary search. Headers outside the x-amz- family may go
// unsigned.
bool amzHeadersAllSigned(const HeaderItems& headers, const std::vector<std::string>& signedNames) {
    return std::ranges::all_of(headers, [&](const auto& header) {
        const std::string name = lowerCase(header.first);
        return !name.starts_with(kAmzHeaderPrefix) || std::ranges::binary_search(signedNames, name);
    });
}

// Empty pieces are skipped and only the first '=' separates: "a&&b=1=2" gives a with an empty
// value and b with "1=2". One piece that cannot be decoded makes the whole query invalid.
std::optional<QueryItems> parseQuery(std::string_view rawQuery) {
    QueryItems items;
    for (const std::string& piece : splitOn(rawQuery, '&')) {
        if (piece.empty()) {
            continue;
        }
        const size_t equals = piece.find('=');
        auto name = percentDecoded(std::string_view(piece).substr(0, equals));
        auto value = percentDecoded(equals == std::string::npos
                                        ? std::string_view()
                                        : std::string_view(piece).substr(equals + 1));
        if (!name || !value) {
            return std::nullopt;
        }
        items.emplace_back(std::move(*name), std::move(*value));
    }
    return items;
}

// The value of each authentication parameter of a pre-signed address; none when one is given
// twice.
std::optional<std::map<std::string, std::string>> authenticationParameters(
    const QueryItems& query) {
    std::map<std::string, std::string> parameters;
    for (const auto& [name, value] : query) {
        // Parameter names are matched with their exact case. emplace reports false for a name
        // already present, which is how a repeat is noticed.
        if (name.starts_with("X-Amz-") && !parameters.emplace(name, value).second) {
            return std::nullopt;
        }
    }
    return parameters;
}

// Digits only, so a sign or blank is refused, and at most seven of them, so stol cannot overflow.
// The upper limit is left to the caller; "0" is accepted.
std::optional<seconds> parseExpiry(const std::string& text) {
    if (text.empty() || text.size() > 7
        || !std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); })) {
        return std::nullopt;
    }
    return seconds(std::stol(text));
}

// A difference of exactly the allowed skew still passes, in either direction.
bool tooSkewed(sys_seconds signedAt, sys_seconds now) {
    return signedAt > now + SignatureV4Verifier::kAllowedSkew
           || signedAt < now - SignatureV4Verifier::kAllowedSkew;
}

}  // namespace

// What a request says about its own signature, in a form shared by both ways of signing.
// signedQuery holds the query items the signature covers, and expiresAt is set only for a
// pre-signed address.
struct SignatureV4Verifier::Claim {
    ParsedCredential credential;
    std::string amzDate;
    std::vector<std::string> signedHeaders;
    std::string signature;
    QueryItems signedQuery;
    std::string payloadHash;
    std::string securityToken;
    std::optional<sys_seconds> expiresAt;
};

SignatureV4Verifier::SignatureV4Verifier(const ISigningSecrets& secrets, std::string region,
                                         std::string service)
    : secrets_(secrets), region_(std::move(region)), service_(std::move(service)) {
}

// One of the three parameters is enough, so an address with an incomplete set is refused by
// queryClaim with a message about its parameters instead of being taken for an unsigned request. A
// query that cannot be parsed counts as not pre-signed.
bool SignatureV4Verifier::isPresigned(const SignedRequest& request) {
    const auto query = parseQuery(request.rawQuery);
    return query && std::ranges::any_of(*query, [](const auto& item) {
               return item.first == "X-Amz-Algorithm" || item.first == "X-Amz-Credential"
                      || item.first == "X-Amz-Signature";
           });
}

std::expected<VerifiedSignature, S3Error> SignatureV4Verifier::verify(const SignedRequest& request,
                                                                      sys_seconds now) const {
    // Done first because headerClaim and queryClaim parse the same query again and use the result
    // without checking it.
    if (!parseQuery(request.rawQuery)) {
        return std::unexpected(S3Error::invalidUri());
    }
    auto claim = isPresigned(request) ? queryClaim(request, now) : headerClaim(request, now);
    if (!claim) {
        return std::unexpected(claim.error());
    }
    auto verified = checkSignature(request, *claim);
    if (!verified) {
        return verified;
    }
    // Comes after the signature check, so an altered address is reported as a wrong signature even
    // when it is also out of date. The last second still counts: signed at 12:00:00 for 60
    // seconds, it is accepted at 12:01:00 and refused at 12:01:01.
    if (claim->expiresAt && now > *claim->expiresAt) {
        return std::unexpected(S3Error::accessDenied("Request has expired"));
    }
    return verified;
}

// Reads the claim from the Authorization header and the x-amz- headers beside it. The request must
// be signed close to the current time, as this form carries no expiry of its own.
std::expected<SignatureV4Verifier::Claim, S3Error> SignatureV4Verifier::headerClaim(
    const SignedRequest& request, sys_seconds now) const {
    const std::vector<std::string> authorizations = valuesOf(request.headers, "authorization");
    // A request with no signature at all is denied access rather than called malformed.
    if (authorizations.empty()) {
        return std::unexpected(S3Error::accessDenied());
    }
    const auto malformed = [](std::string_view reason) {
        return std::unexpected(S3Error::authorizationHeaderMalformed(reason));
    };
    // The trailing space keeps a longer algorithm name that merely begins the same way from
    // matching.
    const std::string prefix = std::string(kSignatureAlgorithm) + " ";
    if (authorizations.size() > 1 || !authorizations.front().starts_with(prefix)) {
        return malformed("the authorization mechanism you have provided is not supported.");
    }
    std::map<std::string, std::string> fields;
    for (const std::string& part : splitOn(authorizations.front().substr(prefix.size()), ',')) {
        const std::string_view field = trimmed(part);
        const size_t equals = field.find('=');
        const std::string name(field.substr(0, equals));
        const bool known = name == "Credential" || name == "SignedHeaders" || name == "Signature";
        // The '=' test comes first, since without one equals is npos and equals + 1 would wrap to
        // 0. emplace then refuses a field given twice.
        if (equals == std::string_view::npos || !known
            || !fields.emplace(name, std::string(field.substr(equals + 1))).second) {
            return malformed("expecting Credential, SignedHeaders and Signature, each once.");
        }
    }
    // Only the three known names get in, each once, so a count of three means that none is
    // missing.
    if (fields.size() != 3) {
        return malformed("expecting Credential, SignedHeaders and Signature, each once.");
    }
    Claim claim;
    auto credential = parseCredential(fields["Credential"]);
    if (!credential) {
        return malformed(
            "the Credential is mal-formed; expecting "
            "\"<YOUR-AKID>/YYYYMMDD/REGION/SERVICE/aws4_request\".");
    }
    claim.credential = std::move(*credential);
    auto signedHeaders = parseSignedHeaders(fields["SignedHeaders"]);
    if (!signedHeaders || !std::ranges::binary_search(*signedHeaders, std::string("host"))) {
        return malformed("SignedHeaders must be lower-case, sorted and name host.");
    }
    claim.signedHeaders = std::move(*signedHeaders);
    claim.signature = fields["Signature"];
    // A missing header becomes an empty text, which parseAmzDate refuses, so absent and malformed
    // dates share one error.
    claim.amzDate = headerOf(request.headers, "x-amz-date").value_or("");
    const auto signedAt = parseAmzDate(claim.amzDate);
    if (!signedAt) {
        return std::unexpected(
            S3Error::accessDenied("AWS authentication requires a valid Date or x-amz-date header"));
    }
    // Runs after the date has been parsed, as checkScope takes its first eight characters.
    if (auto scope = checkScope(claim.credential.scope, claim.amzDate, false); !scope) {
        return std::unexpected(scope.error());
    }
    if (tooSkewed(*signedAt, now)) {
        return std::unexpected(S3Error::requestTimeTooSkewed());
    }
    auto payloadHash = headerOf(request.headers, "x-amz-content-sha256");
    if (!payloadHash) {
        return std::unexpected(S3Error::invalidRequest(
            "Missing required header for this request: x-amz-content-sha256"));
    }
    // Taken as the client states it, because this text is part of what was signed; checkSignature
    // compares it with the body later.
    claim.payloadHash = *payloadHash;
    claim.signedQuery = *parseQuery(request.rawQuery);
    claim.securityToken = headerOf(request.headers, "x-amz-security-token").value_or("");
    return claim;
}

// Reads the claim from the X-Amz- parameters of a pre-signed address. Here the time window comes
// from the address itself: it opens at X-Amz-Date, give or take the allowed skew, and closes
// X-Amz-Expires seconds after that date.
std::expected<SignatureV4Verifier::Claim, S3Error> SignatureV4Verifier::queryClaim(
    const SignedRequest& request, sys_seconds now) const {
    const auto refused = [](std::string_view reason) {
        return std::unexpected(S3Error::authorizationQueryParametersError(reason));
    };
    // A request signed both ways is refused, so there is no question of which signature counts.
    if (!valuesOf(request.headers, "authorization").empty()) {
        return refused(
            "Only one auth mechanism allowed; only the X-Amz-Algorithm query "
            "parameter or the Authorization header should be specified");
    }
    const QueryItems query = *parseQuery(request.rawQuery);
    auto parameters = authenticationParameters(query);
    if (!parameters) {
        return refused(kQueryParametersNeeded);
    }
    // Checked up front, so the lookups with [] below find real entries instead of quietly adding
    // empty ones.
    for (const char* needed : {"X-Amz-Algorithm", "X-Amz-Credential", "X-Amz-Signature",
                               "X-Amz-Date", "X-Amz-SignedHeaders", "X-Amz-Expires"}) {
        if (!parameters->contains(needed)) {
            return refused(kQueryParametersNeeded);
        }
    }
    if ((*parameters)["X-Amz-Algorithm"] != kSignatureAlgorithm) {
        return refused("X-Amz-Algorithm only supports \"AWS4-HMAC-SHA256\"");
    }
    Claim claim;
    auto credential = parseCredential((*parameters)["X-Amz-Credential"]);
    if (!credential) {
        return refused(
            "Error parsing the X-Amz-Credential parameter; the Credential is mal-formed");
    }
    claim.credential = std::move(*credential);
    claim.amzDate = (*parameters)["X-Amz-Date"];
    const auto signedAt = parseAmzDate(claim.amzDate);
    if (!signedAt) {
        return refused("X-Amz-Date must be in the ISO8601 Long Format \"yyyyMMdd'T'HHmmss'Z'\"");
    }
    if (auto scope = checkScope(claim.credential.scope, claim.amzDate, true); !scope) {
        return std::unexpected(scope.error());
    }
    const auto expiry = parseExpiry((*parameters)["X-Amz-Expires"]);
    if (!expiry || *expiry > kLongestExpiry) {
        return refused("X-Amz-Expires must be less than a week (in seconds) that is 604800");
    }
    auto signedHeaders = parseSignedHeaders((*parameters)["X-Amz-SignedHeaders"]);
    if (!signedHeaders || !std::ranges::binary_search(*signedHeaders, std::string("host"))) {
        return refused("X-Amz-SignedHeaders must be lower-case, sorted and name host");
    }
    // Only a date too far ahead is refused here. An old date is normal for an address handed out
    // earlier, and verify checks its expiry.
    if (*signedAt > now + kAllowedSkew) {
        return std::unexpected(S3Error::accessDenied("Request is not valid yet"));
    }
    claim.signedHeaders = std::move(*signedHeaders);
    claim.signature = (*parameters)["X-Amz-Signature"];
    claim.securityToken = parameters->contains("X-Amz-Security-Token")
                              ? (*parameters)["X-Amz-Security-Token"]
                              : std::string();
    // Counted from the time of signing, not from the first use.
    claim.expiresAt = *signedAt + *expiry;
    // The body is not known when an address is signed, so this fixed text stands in the canonical
    // request and checkSignature skips the body hash.
    claim.payloadHash = kUnsignedPayload;
    // The signature cannot cover itself, so it is left out; all other items, including those
    // unrelated to signing, stay and are protected by it.
    for (const auto& item : query) {
        if (item.first != "X-Amz-Signature") {
            claim.signedQuery.push_back(item);
        }
    }
    return claim;
}

// Requires the credential to name this verifier's region and service and the day of the request.
// inQuery only selects the kind of error, so that the client reads about the place where it put
// the credential.
std::expected<void, S3Error> SignatureV4Verifier::checkScope(const CredentialScope& scope,
                                                             std::string_view amzDate,
                                                             bool inQuery) const {
    const auto refused = [inQuery](const std::string& reason) {
        return std::unexpected(inQuery ? S3Error::authorizationQueryParametersError(
                                   "Error parsing the X-Amz-Credential parameter; " + reason)
                                       : S3Error::authorizationHeaderMalformed(reason));
    };
    if (scope.region != region_) {
        return refused("the region '" + scope.region + "' is wrong; expecting '" + region_ + "'");
    }
    if (scope.service != service_) {
        return refused("incorrect service '" + scope.service + "'. This endpoint belongs to '"
                       + service_ + "'.");
    }
    // For "20130524T000000Z" the scope must say 20130524. The signing key is derived from the
    // scope's date, so the two may not differ.
    if (scope.date != amzDate.substr(0, 8)) {
        return refused("Invalid credential date. Date is not the same as X-Amz-Date.");
    }
    return {};
}

// Recomputes the signature from the request as received and the claim, then compares. The header
// check needs no secret and comes first, so an unsigned x-amz- header is reported before an
// unknown access key id.
std::expected<VerifiedSignature, S3Error> SignatureV4Verifier::checkSignature(
    const SignedRequest& request, const Claim& claim) const {
    if (!amzHeadersAllSigned(request.headers, claim.signedHeaders)) {
        return std::unexpected(S3Error::accessDenied(kUnsignedHeaders));
    }
    const auto secret = secrets_.secretOf(claim.credential.accessKeyId);
    if (!secret) {
        return std::unexpected(S3Error::invalidAccessKeyId());
    }
    // Built from the request's own method, path and headers, so a change to a signed part gives
    // another signature. The scope comes from the claim, which checkScope has already matched to
    // this verifier.
    const CanonicalRequest canonical{request.method,  request.canonicalUri, claim.signedQuery,
                                     request.headers, claim.signedHeaders,  claim.payloadHash};
    const std::string expected =
        signatureOf(*secret, claim.amzDate, claim.credential.scope, canonical);
    if (!sameSecret(expected, claim.signature)) {
        return std::unexpected(S3Error::signatureDoesNotMatch());
    }
    // Reached only when the signature fits, so the stated hash is the one the signer used. Hashing
    // the body then shows whether it is the body that was signed; with an unsigned payload there
    // is nothing to compare.
    if (claim.payloadHash != kUnsignedPayload && claim.payloadHash != sha256Hex(request.body)) {
        return std::unexpected(S3Error::contentSha256Mismatch());
    }
    // The security token is returned as received and is not judged here; it is empty when the
    // request had none.
    return VerifiedSignature{claim.credential.accessKeyId, claim.securityToken};
}

}  // namespace tarnwell::devserver
