/*
 * Checks which language table a version string is read from: each key is looked up on its own,
 * first in the 1252 table and then in the English Unicode one.
 */
#include "core/platform/version_strings.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

using testing::FakePlatform;

TEST(VersionStringsTest, PrefersCodePage1252AndFallsBackToUnicodePerKey) {
    FakePlatform platform;
    platform.setVersionString("ProductName", "Tarnwell", FakePlatform::kEnglish1252);
    platform.setVersionString("ProductName", "Tarnwell (Unicode)", FakePlatform::kEnglishUnicode);
    platform.setVersionString("CompanyName", "Kestrane Solutions", FakePlatform::kEnglishUnicode);
    // A table for another language is not consulted, so this key has no value.
    platform.setVersionString("InternalName", "Other language", "040704b0");
    const VersionStrings strings(platform);

    EXPECT_EQ(strings.value("ProductName"), "Tarnwell");
    EXPECT_EQ(strings.value("CompanyName"), "Kestrane Solutions");
    EXPECT_EQ(strings.value("InternalName"), std::nullopt);
    EXPECT_EQ(strings.value("ProductVersion"), std::nullopt);
}

}  // namespace
}  // namespace tarnwell
