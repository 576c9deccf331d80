/*
 * Pins down how a size becomes a device class and an orientation, and what is chosen from them: a
 * number, margins, a text style or a widget to build. The first test feeds bare sizes to the
 * rules; the following ones go through real windows, whose size decides for the views inside them.
 * The last two cover a layout that places its content by the height of the window. The text scale
 * is shared by the whole process, so the test that changes it must set it back.
 */
#include "core/presentation/device/device_manager.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <cmath>
#include <limits>

#include "core/presentation/device/system_text_scale.h"
#include "core/presentation/device/widget_screen_location_delegate.h"
#include "core/presentation/screens/unknown_device_screen.h"
#include "core/presentation/theme/figma_text_theme.h"

namespace tarnwell {
namespace {

// One size with the answers due for it. The two tablet flags are never both true, and both are
// false for a mobile size.
struct ClassCase {
    QSizeF size;
    DeviceTypes type;
    bool portrait;
    bool tabletPortrait;
    bool tabletLandscape;
};

// The threshold is 550 on the shorter side and belongs to the tablet: 549.5 is mobile, 550 is not.
// A square counts as portrait, since landscape needs a width greater than the height.
TEST(DeviceManagerTest, ClassifiesByTheShortestSideAndTheShape) {
    // Every ordering comparison with NaN is false, so such a size is neither below the threshold
    // nor wider than high and ends up as a tablet in portrait.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<ClassCase> cases = {
        {{549.5, 1000}, DeviceTypes::mobile, true, false, false},
        {{1000, 549.5}, DeviceTypes::mobile, false, false, false},
        {{550, 1000}, DeviceTypes::tablet, true, true, false},
        {{1000, 550}, DeviceTypes::tablet, false, false, true},
        {{1000, 600}, DeviceTypes::tablet, false, false, true},
        {{600, 1000}, DeviceTypes::tablet, true, true, false},
        {{600, 600}, DeviceTypes::tablet, true, true, false},
        {{500, 1000}, DeviceTypes::mobile, true, false, false},
        {{500, 500}, DeviceTypes::mobile, true, false, false},
        // Not a number is not below the threshold.
        {{nan, nan}, DeviceTypes::tablet, true, true, false},
    };
    for (const ClassCase& test : cases) {
        SCOPED_TRACE(std::to_string(test.size.width()) + " x "
                     + std::to_string(test.size.height()));
        EXPECT_EQ(DeviceManager::deviceTypeOf(test.size), test.type);
        EXPECT_EQ(DeviceManager::isPortrait(test.size), test.portrait);
        const bool tablet = test.type == DeviceTypes::tablet;
        // Built here from the two answers, because these calls take a size; the combined calls for
        // a widget are tested next.
        EXPECT_EQ(tablet && DeviceManager::isPortrait(test.size), test.tabletPortrait);
        EXPECT_EQ(tablet && !DeviceManager::isPortrait(test.size), test.tabletLandscape);
    }
}

TEST(DeviceManagerTest, AViewIsClassifiedByItsWindowNotByItself) {
    QWidget window;
    window.resize(1000, 600);
    auto* small = new QWidget(&window);
    // At 100 by 100 the view would be mobile by its own size; the window around it, 1000 by 600,
    // makes it a tablet.
    small->resize(100, 100);
    EXPECT_EQ(DeviceManager::getDeviceType(small), DeviceTypes::tablet);
    EXPECT_TRUE(DeviceManager::isTablet(small));
    EXPECT_TRUE(DeviceManager::isTabletLandscape(small));

    // Wider than high, but 549 is under the threshold. Both tablet questions must answer no,
    // whatever the shape.
    window.resize(600, 549);
    EXPECT_TRUE(DeviceManager::isMobile(small));
    EXPECT_FALSE(DeviceManager::isTabletLandscape(small));
    EXPECT_FALSE(DeviceManager::isTabletPortrait(small));
}

TEST(DeviceManagerTest, PicksTheTabletPortraitValueOnlyOnATabletInPortrait) {
    QWidget window;
    // Set before the styles are fetched, so a style scaled on fetching and again on choosing would
    // show up as a wrong size.
    SystemTextScale::setFactor(1.5);
    const TextStyle style = FigmaTextTheme::BodyRegularM();
    const TextStyle portraitStyle = FigmaTextTheme::BodyRegularL();
    const QMargins insets(1, 2, 3, 4);
    const QMargins portraitInsets(5, 6, 7, 8);
    struct Case {
        QSize window;
        double size;
        QMargins insets;
        double fontSize;
    };
    // The first window is portrait too, but mobile, and so gets the general values. Font sizes of
    // 21 and 24 are 14 and 16 times 1.5; scaling twice would give 31.5 and 36.
    const std::vector<Case> cases = {{{500, 1000}, 12, insets, 21},
                                     {{1000, 600}, 12, insets, 21},
                                     {{600, 1000}, 16, portraitInsets, 24}};
    for (const Case& test : cases) {
        window.resize(test.window);
        SCOPED_TRACE(std::to_string(test.window.width()));
        EXPECT_EQ(DeviceManager::getSizeByOrientationAndDeviceType(&window, 12, 16), test.size);
        EXPECT_EQ(
            DeviceManager::getPaddingByOrientationAndDeviceType(insets, portraitInsets, &window),
            test.insets);
        // The scale factor applies once, to the chosen style's size.
        const TextStyle chosen =
            DeviceManager::getFontByOrientationAndDeviceType(style, portraitStyle, &window);
        EXPECT_EQ(chosen.size, test.fontSize);
        EXPECT_EQ(chosen.weight, 400);
    }
    // Left at 1.5, the factor would change the font sizes seen by later tests in this process.
    SystemTextScale::setFactor(1.0);
}

TEST(DeviceManagerTest, BuildsOnlyTheChosenVariant) {
    int mobileBuilt = 0;
    int tabletBuilt = 0;
    auto mobile = [&] {
        ++mobileBuilt;
        return new QLabel(QStringLiteral("mobile"));
    };
    auto tablet = [&] {
        ++tabletBuilt;
        return new QLabel(QStringLiteral("tablet"));
    };
    QWidget window;
    window.resize(1000, 600);
    // The builders return widgets without a parent, so the caller owns the result and has to
    // delete it.
    std::unique_ptr<QWidget> chosen(DeviceManager::getDeviceWidget(&window, mobile, tablet));
    EXPECT_EQ(static_cast<QLabel*>(chosen.get())->text(), QStringLiteral("tablet"));
    EXPECT_EQ(mobileBuilt, 0);
    // An unknown type runs neither builder and yields a screen of its own, so the tablet count
    // stays at the 1 left by the call above.
    std::unique_ptr<QWidget> unknown(
        DeviceManager::getDeviceWidgetFor(DeviceTypes::unknownDeviceType, mobile, tablet));
    EXPECT_NE(dynamic_cast<UnknownDeviceScreen*>(unknown.get()), nullptr);
    EXPECT_EQ(tabletBuilt, 1);
    EXPECT_EQ(mobileBuilt, 0);
}

// Two fifths of the free height go above the content: (1000 - 200) * 0.4 = 320, and (1000 - 1100)
// * 0.4 = -40.
TEST(WidgetScreenLocationDelegateTest, SplitsTheFreeHeightFortySixty) {
    EXPECT_EQ(WidgetScreenLocationDelegate::contentTop(1000, 200), 320);
    EXPECT_EQ(WidgetScreenLocationDelegate::contentTop(1000, 1000), 0);
    // Taller than the view: the content starts above its top.
    EXPECT_EQ(WidgetScreenLocationDelegate::contentTop(1000, 1100), -40);
}

TEST(WidgetScreenLocationDelegateTest, PlacesTheContentByTheWindowsHeightAtTheLeftEdge) {
    QWidget window;
    window.resize(400, 1000);
    // Created without a parent; adding it to the window's layout makes it the window's child,
    // which then deletes it.
    auto* content = new QWidget();
    content->setFixedSize(300, 200);
    auto* layout = new WidgetScreenLocationDelegate(&window);
    layout->addWidget(content);
    window.show();
    // Applies the layout at once, so the geometry can be read without running the event loop.
    layout->activate();
    // The window is 400 wide and the content 300, yet it stays at x = 0: only the height is shared
    // out.
    EXPECT_EQ(content->geometry(), QRect(0, 320, 300, 200));
    EXPECT_EQ(layout->sizeHint(), QSize(300, 200));
}

}  // namespace
}  // namespace tarnwell
