/*
 * Checks that the dev and test flavours and the version text given by AppSettingsHelper follow
 * from two version strings. The tests pass these through a FakePlatform to AppSettingsHelper::init
 * and then read the static getters. That state is shared by the whole process, so the fixture
 * resets it around each test.
 */
#include "settings/app_settings_helper.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

using testing::FakePlatform;

class AppSettingsHelperTest : public ::testing::Test {
protected:
    void SetUp() override { AppSettingsHelper::reset(); }
    void TearDown() override { AppSettingsHelper::reset(); }

    // The platform ends with this call, so the getters must answer from what init kept. The table
    // tests call this repeatedly without a reset, so each init must replace the former result.
    static void initWith(const QString& packageName, const QString& productVersion) {
        FakePlatform platform;
        platform.setVersionString("InternalName", packageName);
        platform.setVersionString("ProductVersion", productVersion);
        AppSettingsHelper::init(platform);
    }
};

TEST_F(AppSettingsHelperTest, FlavourFromThePackageName) {
    struct Case {
        const char* packageName;
        bool dev;
        bool test;
    };
    // Case is ignored and the word may stand anywhere, as in "DevTools". Dev implies test, but not
    // the reverse.
    const Case cases[] = {
        {"Tarnwell", false, false},        {"Tarnwell.DEV", true, true},
        {"tarnwell-dev", true, true},      {"DevTools", true, true},
        {"Tarnwell Test", false, true},    {"TEST", false, true},
        {"tarnwell.tEsT.dEv", true, true}, {"", false, false},
        {"Tarnwell-de-v", false, false},
    };
    for (const Case& c : cases) {
        initWith(QString::fromLatin1(c.packageName), QStringLiteral("1.0.46+46"));
        EXPECT_EQ(AppSettingsHelper::isDevApp(), c.dev) << c.packageName;
        EXPECT_EQ(AppSettingsHelper::isTestApp(), c.test) << c.packageName;
    }
}

TEST_F(AppSettingsHelperTest, VersionText) {
    // The build number follows a # unless the version text already ends with it: 1.0.47 does not
    // end with 46 and gives 1.0.47#46, while 1.0.146 does and stands alone.
    const std::pair<const char*, const char*> cases[] = {
        {"2.0.0+10", "2.0.0#10"},   {"2.0.10+10", "2.0.10"},   {"1.0.46+46", "1.0.46"},
        {"1.0.47+46", "1.0.47#46"}, {"1.0.146+46", "1.0.146"}, {"2.3.4", "2.3.4"},
        {"2.3.4+57", "2.3.4#57"},
    };
    for (const auto& [productVersion, text] : cases) {
        initWith(QStringLiteral("Tarnwell"), QString::fromLatin1(productVersion));
        EXPECT_EQ(AppSettingsHelper::appVersionBuilder(), text) << productVersion;
    }
}

TEST_F(AppSettingsHelperTest, BeforeInitTheBuildIsAnUnknownProductionBuild) {
    EXPECT_EQ(AppSettingsHelper::appVersionBuilder(), "Unknown");
    EXPECT_EQ(AppSettingsHelper::packageInfo().packageName, "Unknown");
    EXPECT_FALSE(AppSettingsHelper::isDevApp());
    EXPECT_FALSE(AppSettingsHelper::isTestApp());
}

TEST_F(AppSettingsHelperTest, KeepsTheInformationItRead) {
    initWith(QStringLiteral("Tarnwell"), QStringLiteral("2.3.4+57"));
    EXPECT_EQ(AppSettingsHelper::packageInfo().version, "2.3.4");
    EXPECT_EQ(AppSettingsHelper::packageInfo().buildNumber, "57");
}

}  // namespace
}  // namespace tarnwell
