/*
 * Checks how PackageInfo::fromPlatform fills its fields from version strings and file times. The
 * tests give a FakePlatform just the values they need and compare the resulting fields, while a
 * default-constructed PackageInfo stands for information that has not been read.
 */
#include "settings/package_info.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

using testing::FakePlatform;

TEST(PackageInfoTest, SplitsTheProductVersionAtTheFirstPlusSign) {
    // The build number ends at a second plus sign: "1.0+7+beta" gives 1.0 and 7, and "beta" is
    // dropped. With nothing before the plus, as in "+9", the version is empty.
    const std::tuple<std::optional<QString>, QString, QString> cases[] = {
        {"2.3.4+57", "2.3.4", "57"}, {"1.0.46+46", "1.0.46", "46"}, {"2.3.4", "2.3.4", ""},
        {"2.3.4+", "2.3.4", ""},     {"1.0+7+beta", "1.0", "7"},    {"+9", "", "9"},
        {std::nullopt, "", ""},
    };
    for (const auto& [productVersion, version, buildNumber] : cases) {
        FakePlatform platform;
        // For nullopt the string stays unset, and both fields must then be empty, not "Unknown".
        if (productVersion) {
            platform.setVersionString("ProductVersion", *productVersion);
        }
        const PackageInfo info = PackageInfo::fromPlatform(platform);
        EXPECT_EQ(info.version, version) << productVersion.value_or("(none)").toStdString();
        EXPECT_EQ(info.buildNumber, buildNumber) << productVersion.value_or("(none)").toStdString();
    }
}

TEST(PackageInfoTest, NamesAndTimesComeFromTheResourceAndTheExecutable) {
    FakePlatform platform;
    platform.setVersionString("ProductName", "Tarnwell");
    platform.setVersionString("InternalName", "Tarnwell.Dev");
    // Stored under an explicit translation, unlike the two names above, and must be found all the
    // same.
    platform.setVersionString("ProductVersion", "1.0.46+46", FakePlatform::kEnglishUnicode);
    // The install time comes first, then the update time.
    platform.fileTimes = {DateTime::utc(2025, 1, 2, 3), DateTime::utc(2025, 2, 3, 4)};

    const PackageInfo info = PackageInfo::fromPlatform(platform);
    EXPECT_EQ(info.appName, "Tarnwell");
    EXPECT_EQ(info.packageName, "Tarnwell.Dev");
    EXPECT_EQ(info.version, "1.0.46");
    EXPECT_EQ(info.buildSignature, "");
    EXPECT_EQ(info.installerStore, std::nullopt);
    EXPECT_EQ(info.installTime, DateTime::utc(2025, 1, 2, 3));
    EXPECT_EQ(info.updateTime, DateTime::utc(2025, 2, 3, 4));
}

TEST(PackageInfoTest, UnreadInformationIsUnknown) {
    const PackageInfo info;
    for (const QString& field :
         {info.appName, info.packageName, info.version, info.buildNumber, info.buildSignature}) {
        EXPECT_EQ(field, "Unknown");
    }
    EXPECT_EQ(info.installTime, std::nullopt);
    EXPECT_EQ(info.updateTime, std::nullopt);
}

}  // namespace
}  // namespace tarnwell
