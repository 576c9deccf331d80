/*
 * Checks which asset and which size the icon functions choose for a view. Three fake views stand
 * for a phone, a tablet in landscape and a tablet in portrait, and the tables state the expected
 * result for them. A last test draws the known icons, so that a name without a usable asset is
 * noticed, and looks at what an unknown name gives.
 */
#include "quillmere/src/global/icon_manager.h"

#include <gtest/gtest.h>

#include <QSet>
#include <functional>

#include "quillmere/src/constants/icon_names.h"
#include "support/fake_view_context.h"

namespace quillmere {
namespace {

using IconOfContext = std::function<SvgIcon(const ViewContext&)>;

// One row per icon function: how to call it, the asset name it must choose and its size on the
// three views. The operation is there for failure messages.
struct IconCase {
    const char* operation;
    // Functions with different parameters share this one signature, so the loop can call them
    // alike. Those that take no view are wrapped in a lambda that ignores it.
    IconOfContext icon;
    const char* name;
    // Sizes on a phone, a tablet in landscape and a tablet in portrait.
    double phone;
    double landscape;
    double portrait;
};

TEST(IconManagerTest, GivesEachIconAtTheSizeOfTheDeviceClass) {
    // The shortest side is 390 here and 800 for both tablets, so the two tablets differ only in
    // orientation.
    const testing::FakeViewContext phone({390, 844});
    const testing::FakeViewContext landscape({1280, 800});
    const testing::FakeViewContext portrait({800, 1280});
    // Three patterns of sizes occur. Most icons that follow the view use 20, 20, 24, while the
    // location and signature icons use 16, 16, 20. An explicit size wins over the view, so
    // getPin(40) is 40 on all three. The functions with an optional size are wrapped in lambdas
    // because a default argument is not available through a function pointer.
    const IconCase cases[] = {
        {"getDropdownEnabledIcon", IconManager::getDropdownEnabledIcon, "dropdown_enabled_icon", 20,
         20, 24},
        {"getDropdownDisabledIcon", IconManager::getDropdownDisabledIcon, "dropdown_disabled_icon",
         20, 20, 24},
        {"getClose", IconManager::getClose, "close", 20, 20, 24},
        {"getPinMarker", IconManager::getPinMarker, "pin_marker", 20, 20, 24},
        {"getExpandMore", IconManager::getExpandMore, "expand_more", 20, 20, 24},
        {"getExpandLess", IconManager::getExpandLess, "expand_less", 20, 20, 24},
        {"getOutlineDelete", IconManager::getOutlineDelete, "outline_delete", 20, 20, 24},
        {"getOutlineAdd", IconManager::getOutlineAdd, "outline_add", 20, 20, 24},
        {"getPin", [](const ViewContext& c) { return IconManager::getPin(c); }, "pin", 20, 20, 24},
        {"getPinSelected", [](const ViewContext& c) { return IconManager::getPinSelected(c); },
         "pin_selected", 20, 20, 24},
        {"getPolyline", [](const ViewContext& c) { return IconManager::getPolyline(c); },
         "polyline", 20, 20, 24},
        {"getPolylineSelected",
         [](const ViewContext& c) { return IconManager::getPolylineSelected(c); },
         "polyline_selected", 20, 20, 24},
        {"getPolygon", [](const ViewContext& c) { return IconManager::getPolygon(c); }, "polygon",
         20, 20, 24},
        {"getPolygonSelected",
         [](const ViewContext& c) { return IconManager::getPolygonSelected(c); },
         "polygon_selected", 20, 20, 24},
        {"getPin(40)", [](const ViewContext& c) { return IconManager::getPin(c, 40); }, "pin", 40,
         40, 40},
        {"getPolygonSelected(12)",
         [](const ViewContext& c) { return IconManager::getPolygonSelected(c, 12); },
         "polygon_selected", 12, 12, 12},
        {"getCamera(48)", [](const ViewContext&) { return IconManager::getCamera(48); }, "camera",
         48, 48, 48},
        {"getVideoCapture(64)", [](const ViewContext&) { return IconManager::getVideoCapture(64); },
         "video_capture", 64, 64, 64},
        {"getPenSize1(10)", [](const ViewContext&) { return IconManager::getPenSize1(10); },
         "pen_size_1", 10, 10, 10},
        {"getPenSize2(11)", [](const ViewContext&) { return IconManager::getPenSize2(11); },
         "pen_size_2", 11, 11, 11},
        {"getPenSize3(12)", [](const ViewContext&) { return IconManager::getPenSize3(12); },
         "pen_size_3", 12, 12, 12},
        {"getPenSize4(13)", [](const ViewContext&) { return IconManager::getPenSize4(13); },
         "pen_size_4", 13, 13, 13},
        {"getPenSize5(14)", [](const ViewContext&) { return IconManager::getPenSize5(14); },
         "pen_size_5", 14, 14, 14},
        {"getCameraFlip", [](const ViewContext&) { return IconManager::getCameraFlip(); },
         "camera_flip", 20, 20, 20},
        {"getFlashOn", [](const ViewContext&) { return IconManager::getFlashOn(); }, "flash_on", 20,
         20, 20},
        {"getFlashOff", [](const ViewContext&) { return IconManager::getFlashOff(); }, "flash_off",
         20, 20, 20},
        {"getAddLocation", IconManager::getAddLocation, "add_location_icon", 16, 16, 20},
        {"getInactiveLocation", IconManager::getInactiveLocation, "inactive_add_location_icon", 16,
         16, 20},
        {"getActiveSignatureIcon", IconManager::getActiveSignatureIcon, "active_signature", 16, 16,
         20},
        {"getInactiveSignatureIcon", IconManager::getInactiveSignatureIcon, "inactive_signature",
         16, 16, 20},
    };
    for (const IconCase& each : cases) {
        const struct {
            // Held by reference so that the fake views are used as they are and not copied into
            // the base type.
            const ViewContext& context;
            double size;
        } devices[] = {{phone, each.phone}, {landscape, each.landscape}, {portrait, each.portrait}};
        for (const auto& device : devices) {
            const SvgIcon icon = each.icon(device.context);
            EXPECT_EQ(icon.name(), QString::fromLatin1(each.name)) << each.operation;
            EXPECT_EQ(icon.width(), device.size) << each.operation;
            EXPECT_EQ(icon.height(), device.size) << each.operation;
        }
    }
}

// For these marks the asset changes along with the size: the small variant is drawn at 16 and the
// large one at 20. A phone is not covered here.
TEST(IconManagerTest, ChoiceMarksSwitchToTheirLargeVariantOnATabletInPortrait) {
    const testing::FakeViewContext landscape({1280, 800});
    const testing::FakeViewContext portrait({800, 1280});
    const struct {
        const char* operation;
        IconOfContext icon;
        const char* small;
        const char* large;
    } cases[] = {
        {"getCheckboxChecked", IconManager::getCheckboxChecked, "checkbox_checked_small",
         "checkbox_checked_large"},
        {"getCheckboxUnchecked", IconManager::getCheckboxUnchecked, "checkbox_unchecked_small",
         "checkbox_unchecked_large"},
        {"getRadioButtonChecked", IconManager::getRadioButtonChecked, "radio_button_checked_small",
         "radio_button_checked_large"},
        {"getRadioButtonUnchecked", IconManager::getRadioButtonUnchecked,
         "radio_button_unchecked_small", "radio_button_unchecked_large"},
    };
    for (const auto& each : cases) {
        // Compares whole icons, so a right name with a wrong size fails as well.
        EXPECT_EQ(each.icon(landscape), SvgIcon(QString::fromLatin1(each.small), 16))
            << each.operation;
        EXPECT_EQ(each.icon(portrait), SvgIcon(QString::fromLatin1(each.large), 20))
            << each.operation;
    }
    EXPECT_EQ(IconManager::getFormFieldIconSize(landscape), 28);
    EXPECT_EQ(IconManager::getFormFieldIconSize(portrait), 36);
    // The names give the two sizes to choose from; in portrait the larger of each pair is
    // expected.
    EXPECT_EQ(IconManager::getDeviceIconLOrIconM(portrait), 24);
    EXPECT_EQ(IconManager::getDeviceIconMOrIconS(portrait), 20);
}

TEST(IconManagerTest, EveryIconIsAnSvgAssetThatDraws) {
    const QStringList& names = IconNames::all();
    EXPECT_EQ(names.size(), 50);
    // A set drops duplicates, so 50 here as well means that no name is listed twice. Both counts
    // must be raised when an icon is added.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 50);
    for (const QString& name : names) {
        const SvgIcon icon = IconManager::getSpecificSizeIcon(name, 24);
        EXPECT_EQ(icon.assetPath(), "packages/quillmere/assets/icons/" + name + ".svg");
        // Stops the test at the first broken asset, before its image is examined.
        ASSERT_TRUE(icon.isValid()) << name.toStdString();
        // The argument is a scale: an icon of size 24 drawn at 2.0 gives 48 by 48 pixels.
        const QImage image = icon.toImage(2.0);
        EXPECT_EQ(image.size(), QSize(48, 48)) << name.toStdString();
        // Counts the pixels that are not fully transparent. An asset can load and still draw
        // nothing, so more than 20 of the 2304 pixels must be visible.
        qsizetype drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(drawn, 20) << name.toStdString();
    }
    // An unknown name still gives an icon, which reports itself as not valid.
    EXPECT_FALSE(IconManager::getSpecificSizeIcon(QStringLiteral("no_such_icon"), 24).isValid());
    const QImage missing =
        IconManager::getSpecificSizeIcon(QStringLiteral("no_such_icon"), 8).toImage();
    // The missing icon keeps its requested size, so a layout that relies on it does not shift. The
    // pixel in the middle stands for the rest in showing that the image is transparent.
    EXPECT_EQ(missing.size(), QSize(8, 8));
    EXPECT_EQ(qAlpha(missing.pixel(4, 4)), 0);
}

}  // namespace
}  // namespace quillmere
