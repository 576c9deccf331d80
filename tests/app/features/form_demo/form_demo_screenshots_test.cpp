// Four demo forms on their page under the application's theme on a virtual display, in the three
// device classes, drawn into build/default/tests/screenshots for review.
#include <gtest/gtest.h>

#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/theme_style_sheet.h"
#include "form_demo_fixture.h"
#include "support/app_fonts_once.h"
#include "support/display_devices.h"
#include "test_deadline.h"

namespace tarnwell::testing {
namespace form_demo_screenshots {

class FormDemoScreenshotsTest : public FormDemoFixture,
                                public ::testing::WithParamInterface<DisplayDevice> {};

TEST_P(FormDemoScreenshotsTest, FourDemosOnTheirPage) {
    loadAppFontsOnce();
    window_.resize(GetParam().size);
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_, remainingTestWaitMs()));
    // The colours, fonts and rules the application gives the device class.
    ThemeStyleSheet::apply(&window_, getAppTheme(&window_));
    for (const char* name : {"demo_form", "location_signature_photo",
                             "two_part_two_section_two_repeater", "orvale_one"}) {
        SCOPED_TRACE(name);
        FormDemoBuilderPage* page = start(QString::fromLatin1(name));
        ASSERT_NE(page, nullptr);
        settle();
        const QImage image =
            importWindow(window_, QStringLiteral("form_demo_%1%2").arg(name, GetParam().suffix));
        EXPECT_FALSE(image.isNull());
        page->backButton()->click();
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, FormDemoScreenshotsTest, ::testing::ValuesIn(kDisplayDevices),
                         displayDeviceName);

}  // namespace form_demo_screenshots
}  // namespace tarnwell::testing
