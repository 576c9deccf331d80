/*
 * Turns the parts of a request into a Signature Version 4 signature. The request becomes one
 * canonical text, its hash goes into the string to sign together with the time and scope, and a
 * key derived from the secret and the same scope signs that. Signer and checker must produce
 * identical bytes, so a change in ordering, blanks or line ends alters every signature. The
 * functions keep no state; the last two convert the timestamp format used along the way.
 */
#include "signature_v4.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "ascii_text.h"
#include "digest.h"
#include "uri_encoding.h"

namespace tarnwell::devserver {

namespace {

// Every value of a header, for a header sent more than once, joined by commas.
std::string canonicalValuesOf(const HeaderItems& headers, const std::string& lowerName) {
    std::string joined;
    // A flag rather than joined.empty(), since the first value may itself be empty: "" and "a"
    // must give ",a".
    bool first = true;
    for (const auto& [name, value] : headers) {
        if (lowerCase(name) != lowerName) {
            continue;
        }
        joined += (first ? "" : ",") + canonicalHeaderValue(value);
        first = false;
    }
    return joined;
}

std::string canonicalHeaderLines(const HeaderItems& headers,
                                 const std::vector<std::string>& signedHeaders) {
    std::string lines;
    // Lines follow the order of signedHeaders, not the order of arrival, so headers may be
    // reordered on the way without changing the signature.
    for (const std::string& name : signedHeaders) {
        lines += name + ":" + canonicalValuesOf(headers, name) + "\n";
    }
    return lines;
}

bool allDigits(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

// Expects digits only, which the caller checks first; "2013" builds up as 2, 20, 201, 2013.
int numberAt(std::string_view text, size_t from, size_t length) {
    int value = 0;
    for (char c : text.substr(from, length)) {
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::string CredentialScope::text() const {
    return date + "/" + region + "/" + service + "/" + std::string(kScopeTerminator);
}

// The header lines already end in a line break, so the one added after them leaves an empty line
// before the list of names. The payload hash ends the text without a break.
std::string CanonicalRequest::text() const {
    return method + "\n" + canonicalUri + "\n" + canonicalQueryString(query) + "\n"
           + canonicalHeaderLines(headers, signedHeaders) + "\n" + joinedHeaderNames(signedHeaders)
           + "\n" + payloadHash;
}

std::string canonicalQueryString(const QueryItems& query) {
    std::vector<std::pair<std::string, std::string>> encoded;
    encoded.reserve(query.size());
    for (const auto& [name, value] : query) {
        encoded.emplace_back(uriEncoded(name, false), uriEncoded(value, false));
    }
    // Sorted after encoding, because encoding can change the byte order of names and values.
    std::ranges::sort(encoded);
    std::string text;
    for (const auto& [name, value] : encoded) {
        text += (text.empty() ? "" : "&") + name + "=" + value;
    }
    return text;
}

std::string canonicalHeaderValue(std::string_view value) {
    std::string squeezed;
    bool inBlanks = false;
    // The first blank of a run becomes a space, even if it is a tab, and the rest are dropped.
    for (char c : trimmed(value)) {
        const bool blank = c == ' ' || c == '\t';
        if (!blank) {
            squeezed += c;
        } else if (!inBlanks) {
            squeezed += ' ';
        }
        inBlanks = blank;
    }
    return squeezed;
}

std::string joinedHeaderNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ";") + name;
    }
    return joined;
}

std::string stringToSign(std::string_view amzDate, const CredentialScope& scope,
                         std::string_view canonicalRequestText) {
    return std::string(kSignatureAlgorithm) + "\n" + std::string(amzDate) + "\n" + scope.text()
           + "\n" + sha256Hex(canonicalRequestText);
}

std::string signatureOf(std::string_view secretAccessKey, std::string_view amzDate,
                        const CredentialScope& scope, const CanonicalRequest& request) {
    // Each HMAC result is the key of the next step, as raw bytes; only the final signature is
    // turned into hexadecimal. The secret enters only here, so the resulting key is bound to one
    // day, region and service.
    const std::string dateKey = hmacSha256("AWS4" + std::string(secretAccessKey), scope.date);
    const std::string regionKey = hmacSha256(dateKey, scope.region);
    const std::string serviceKey = hmacSha256(regionKey, scope.service);
    const std::string signingKey = hmacSha256(serviceKey, kScopeTerminator);
    return hexOf(hmacSha256(signingKey, stringToSign(amzDate, scope, request.text())));
}

std::optional<std::chrono::sys_seconds> parseAmzDate(std::string_view text) {
    // The length is tested first, which keeps the index and substr calls after it within the text.
    if (text.size() != 16 || text[8] != 'T' || text[15] != 'Z' || !allDigits(text.substr(0, 8))
        || !allDigits(text.substr(9, 6))) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day day{year(numberAt(text, 0, 4)), month(unsigned(numberAt(text, 4, 2))),
                             std::chrono::day(unsigned(numberAt(text, 6, 2)))};
    const int hour = numberAt(text, 9, 2);
    const int minute = numberAt(text, 11, 2);
    const int second = numberAt(text, 13, 2);
    // Digits alone do not make a date: day.ok() refuses 20130230, and a leap second written as 60
    // is refused too.
    if (!day.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return sys_days(day) + hours(hour) + minutes(minute) + seconds(second);
}

std::string amzDateText(std::chrono::sys_seconds time) {
    const std::time_t seconds = time.time_since_epoch().count();
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    // Sized by a sample timestamp; sizeof counts its terminating null, which strftime needs room
    // for.
    char text[sizeof "20130524T000000Z"];
    std::strftime(text, sizeof(text), "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

}  // namespace tarnwell::devserver
