#include "core/utils/device_info.h"

#include <gtest/gtest.h>

#include "core/error/exception.h"
#include "support/fake_platform.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

using testing::FakePlatform;

class DeviceInfoTest : public ::testing::Test {
protected:
    void TearDown() override {
        DeviceInfo::model.clear();
        DeviceInfo::osVersion.clear();
    }
};

TEST_F(DeviceInfoTest, FillsTheIdentityFromTheDeviceRecord) {
    const std::pair<WindowsDeviceRecord, const char*> cases[] = {
        {{"Windows 11 Pro", "23H2"}, "Windows 11 Pro 23H2"},
        {{"Windows 10 Enterprise LTSC", ""}, "Windows 10 Enterprise LTSC "},
    };
    for (const auto& [record, osVersion] : cases) {
        FakePlatform platform;
        platform.device = record;
        DeviceInfo::init(platform);
        EXPECT_EQ(DeviceInfo::brand, "Windows");
        EXPECT_EQ(DeviceInfo::model, record.productName);
        EXPECT_EQ(DeviceInfo::osVersion, osVersion);
        EXPECT_EQ(DeviceInfo::deviceName(), "Windows " + record.productName);
    }
}

TEST_F(DeviceInfoTest, AnUnreadableRecordFailsInit) {
    FakePlatform platform;
    EXPECT_THROW(DeviceInfo::init(platform), Exception);
}

}  // namespace
}  // namespace tarnwell
