// Renders the drawer collapsed, in its default view and expanded, on a phone and on a tablet in
// portrait, into PNG files for review.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/presentation/support/shell_fixture.h"
#include "core/presentation/theme/app_fonts.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/support/drawer_fixture.h"

namespace tarnwell::testing {

namespace {

// A page of a job's details: a header with its title and close button, two actions, and rows
// of "Label:" and value.
class DrawerShotPage final : public RootContainer {
public:
    DrawerTitle* buildTitle() const override {
        return new DrawerTitle(QStringLiteral("Boiler service at 14 Harrow Lane"));
    }

    // The rows belong to the layout of the body, so the parent passed in is not used.
    IDetailsContainer* buildDetailsContainer(QWidget*) override {
        auto* body = new IDetailsContainer();
        auto* rows = new QVBoxLayout(body);
        rows->setContentsMargins(16, 8, 16, 16);
        rows->setSpacing(12);
        // The 24 rows make a long page: the 23 gaps of 12 pixels and the margins of 8 and 16 above
        // and below come to 300 pixels before any text is counted.
        for (int row = 1; row <= 24; ++row) {
            // The first arg() fills %1 and the second %2, so row 1 reads "Reference 1:" with
            // JOB-4101 and row 24 ends at JOB-4124.
            auto* line =
                new QLabel(QStringLiteral("<span style='color:#6b7280'>Reference %1:</span>"
                                          " <b style='color:#0A1839'>JOB-%2</b>")
                               .arg(row)
                               .arg(4100 + row));
            rows->addWidget(line);
        }
        return body;
    }

    void addActionButtons(QWidget*, std::shared_ptr<IDetailsWidget>,
                          std::shared_ptr<IDetailsWidget>) override {
        for (const QString& text : {QStringLiteral("Capture"), QStringLiteral("Directions")}) {
            auto* button = new QPushButton(text);
            button->setMinimumHeight(40);
            button->setStyleSheet(QStringLiteral(
                "QPushButton { background: #7827FF; color: white; border-radius: 8px; "
                "font-weight: bold; }"));
            addActionButton(button);
        }
    }

    // The class has no fields of its own, so a newly made page shows the same title, rows and
    // actions.
    std::shared_ptr<RootContainer> clone() const override {
        return std::make_shared<DrawerShotPage>();
    }
};

}  // namespace

class DrawerScreenshotsTest : public DrawerTest {
protected:
    // Runs once before the tests of this suite. The folder has to exist by then, since saving an
    // image does not create it.
    static void SetUpTestSuite() {
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    }

    void SetUp() override {
        DrawerTest::SetUp();
        DetailsWidgetStateManagerRegistry::registerStateManager<DrawerShotPage>(
            std::make_shared<IDetailsWidgetStateManager>());
        // Without its own fill the screen would not paint the grey set in the palette below, and
        // the pictures would lack the ground that sets off the drawer.
        screen_->setAutoFillBackground(true);
        QPalette ground = screen_->palette();
        ground.setColor(QPalette::Window, QColor(0xE6, 0xE6, 0xE6));
        screen_->setPalette(ground);
    }

    // Waits for the sheet to come to rest first, so no picture shows it half way. A failed
    // assertion leaves only this helper; the test is marked as failed but goes on to its next
    // picture.
    void capture(const QString& name) {
        waitUntilStill();
        const QImage image = root_->grab().toImage();
        const QString file = QDir(QStringLiteral(TARNWELL_SCREENSHOT_DIR)).filePath(name + ".png");
        ASSERT_TRUE(image.save(file)) << file.toStdString();
    }
};

TEST_F(DrawerScreenshotsTest, CollapsedDefaultAndExpandedDrawersOnPhonesAndTabletsInPortrait) {
    for (const ScreenshotVariant& variant : kScreenshotVariants) {
        if (QString::fromLatin1(variant.name) == QStringLiteral("tablet_landscape")) {
            continue;  // the window shows pages there
        }
        const QString suffix = QLatin1Char('_') + QString::fromLatin1(variant.name);
        // Resized before the page is opened, so the page is laid out for this device from the
        // start.
        root_->resize(variant.size);
        auto page = std::make_shared<DrawerShotPage>();
        page->initRootContainer(context_, new DefaultCloseButton({}), host_);
        openAt(page);
        capture(QStringLiteral("drawer_default") + suffix);
        host_->collapsedDrawerDefault(context_);
        capture(QStringLiteral("drawer_collapsed") + suffix);
        bloc()->add(DrawerEvent::DragToExpandedDrawerEvent);
        capture(QStringLiteral("drawer_expanded") + suffix);
        // Each variant starts from a drawer of size 0, so this one is closed and the size checked
        // before the loop goes on.
        host_->closeWithoutTypeChecking(context_);
        waitUntilStill();
        EXPECT_DOUBLE_EQ(view_->sizeFraction(), 0.0);
    }
}

}  // namespace tarnwell::testing
