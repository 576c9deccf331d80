/*
 * Takes one picture of an open pull-down menu whose translucent background lies over strong
 * colours. The striped page hosts a real PullDownButton, and the menu is opened through the shared
 * driver as a user would see it. Before saving, the test makes sure that the menu filters its
 * backdrop, as a picture of a plain opaque panel would not show the effect.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "core/presentation/support/pull_down_menu_driver.h"
#include "core/presentation/support/screenshot_capture.h"
#include "core/presentation/widgets/pull_down_button/menu_decoration.h"
#include "core/presentation/widgets/pull_down_button/pull_down_menu_item.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

// Bold stripes behind the menu, so that its blur and saturation show.
class StripedPage : public QWidget {
protected:
    // The stripes are 40 wide and the four colours repeat every 160: x = 120 takes the fourth, x =
    // 160 the first again.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor colours[] = {QColor(0xE6, 0x00, 0x60), QColor(0x78, 0x27, 0xFF),
                                  QColor(0x00, 0xA8, 0x6B), QColor(0xF8, 0xCB, 0x58)};
        for (int x = 0; x < width(); x += 40) {
            painter.fillRect(QRect(x, 0, 40, height()), colours[(x / 40) % 4]);
        }
    }
};

TEST(PullDownMenuScreenshotsTest, ATranslucentMenuOverAColouredPage) {
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR)));
    StripedPage page;
    page.resize(400, 500);
    PullDownButton::Settings settings;
    settings.itemBuilder = [](QWidget*) {
        std::vector<PullDownMenuEntry> entries;
        for (const char* title : {"Copy", "Share", "Move to folder"}) {
            PullDownMenuItem entry;
            entry.title = QString::fromLatin1(title);
            entries.push_back(entry);
        }
        return entries;
    };
    settings.buttonBuilder = [](QWidget* parent, std::function<void()> open) -> QWidget* {
        auto* view = new QPushButton(QStringLiteral("⋮"), parent);
        view->setFixedSize(40, 40);
        // The view is the connection's context, so the connection ends with it, and the slot keeps
        // its own copy of the callback.
        QObject::connect(view, &QPushButton::clicked, view, [open] { open(); });
        return view;
    };
    // The default, translucent background.
    PullDownMenuRouteTheme theme;
    theme.borderRadius = 13;
    settings.routeTheme = theme;
    auto* button = new PullDownButton(settings, &page);
    // The button ends 20 short of the right edge of the 400 wide page.
    button->setGeometry(340, 20, 40, 40);
    page.show();
    // The window has to be on screen first, since the menu is laid out and painted over it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, tarnwell::testing::remainingTestWaitMs()));
    PullDownMenuRoute* route = testing::openMenu(button);
    ASSERT_NE(route, nullptr);
    EXPECT_TRUE(route->menu()->decoration()->usesBackdrop());
    testing::saveScreenshot(&page, QStringLiteral("pull_down_menu_translucent"));
}

}  // namespace
}  // namespace tarnwell
