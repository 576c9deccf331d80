/*
 * Checks how a view size is turned into a device class, and how that class chooses between two
 * sizes. The shortest side decides between mobile and tablet, with 550 already a tablet, and only
 * a tablet in portrait gets the larger size.
 */
#include "quillmere/src/global/display_device_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/fake_view_context.h"

namespace quillmere {
namespace {

TEST(DisplayDeviceManagerTest, ClassifiesByTheShortestSideAndTheOrientation) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The rows sit on the edges. 549.9 by 900 is upright but mobile, so it still gets 16. A square
    // counts as portrait. A side that is not a number gives a tablet in portrait, even when the
    // other side is only 300.
    const struct {
        QSizeF size;
        DisplayDeviceTypes type;
        bool tabletPortrait;
        double size16or20;
    } cases[] = {
        {{550, 900}, DisplayDeviceTypes::tablet, true, 20},
        {{549.9, 900}, DisplayDeviceTypes::mobile, false, 16},
        {{1280, 549.9}, DisplayDeviceTypes::mobile, false, 16},
        {{1280, 800}, DisplayDeviceTypes::tablet, false, 16},
        {{800, 800}, DisplayDeviceTypes::tablet, true, 20},
        {{nan, 300}, DisplayDeviceTypes::tablet, true, 20},
        {{300, nan}, DisplayDeviceTypes::tablet, true, 20},
    };
    for (const auto& each : cases) {
        const testing::FakeViewContext context(each.size);
        const std::string name =
            std::to_string(each.size.width()) + "x" + std::to_string(each.size.height());
        EXPECT_EQ(DisplayDeviceManager::getDeviceType(context), each.type) << name;
        EXPECT_EQ(DisplayDeviceManager::isTablet(context), each.type == DisplayDeviceTypes::tablet)
            << name;
        EXPECT_EQ(DisplayDeviceManager::isTabletPortrait(context), each.tabletPortrait) << name;
        EXPECT_EQ(DisplayDeviceManager::isTabletLandscape(context),
                  each.type == DisplayDeviceTypes::tablet && !each.tabletPortrait)
            << name;
        EXPECT_EQ(DisplayDeviceManager::getSizeByOrientationAndDeviceType(context, 16, 20),
                  each.size16or20)
            << name;
    }
}

}  // namespace
}  // namespace quillmere
