/*
 * Checks that the decoder returns the claims in the middle part of a three-part token and throws
 * FormatException for malformed input. Header and signature are not looked at, so a token made by
 * hand needs just a readable payload.
 */
#include "features/authentication/data/datasources/jwt_decoder.h"

#include <gtest/gtest.h>

#include "core/error/format_exception.h"
#include "features/authentication/support/jwt.h"

namespace tarnwell::testing {
namespace {

TEST(JwtDecoderTest, ReadsThePayloadOfAThreePartToken) {
    // "~" and "?" encode to the characters that base64url spells differently from base64.
    const Json claims{{"oid", "3c9e"}, {"name", "Ada ~?>"}, {"id", 12}};
    EXPECT_EQ(JwtDecoder::decodePayload(jwtWith(claims)), claims);
    // Only the payload is read.
    EXPECT_EQ(
        JwtDecoder::decodePayload(QStringLiteral("x.") + base64Url("{}") + QStringLiteral(".")),
        Json::object());
}

TEST(JwtDecoderTest, RefusesWhatIsNotATokensPayload) {
    // A readable payload, so the cases with two and four parts can fail for their number of parts
    // alone.
    const QString object = base64Url("{\"oid\":\"a\"}");
    const struct {
        const char* name;
        QString token;
    } cases[] = {
        {"empty", QString()},
        {"two parts", QStringLiteral("h.") + object},
        {"four parts", QStringLiteral("h.") + object + QStringLiteral(".s.t")},
        {"not base64url", QStringLiteral("h.*a*.s")},
        {"not UTF-8",
         QStringLiteral("h.") + base64Url("{\"oid\":\"\xff\"}") + QStringLiteral(".s")},
        {"not JSON", QStringLiteral("h.") + base64Url("oid") + QStringLiteral(".s")},
        {"an array", QStringLiteral("h.") + base64Url("[1]") + QStringLiteral(".s")},
    };
    for (const auto& testCase : cases) {
        // The name is streamed into the check because this loop sets no SCOPED_TRACE to tell the
        // cases apart.
        EXPECT_THROW(JwtDecoder::decodePayload(testCase.token), FormatException) << testCase.name;
    }
}

}  // namespace
}  // namespace tarnwell::testing
