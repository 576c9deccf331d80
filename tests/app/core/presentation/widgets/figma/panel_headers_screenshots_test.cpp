// Renders window and split-panel pages with their headers in the three device classes into PNG
// files for review.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "core/presentation/support/shell_fixture.h"
#include "core/presentation/theme/app_fonts.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/splittable_screen_close_button.h"
#include "core/presentation/widgets/support/probe_page.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using testing::finish;
using testing::ProbePage;
using testing::ProbeRecord;

// capture() grabs the whole of root_, so a view left over from an earlier step would land in the
// next picture too. The test therefore deletes each view once its picture is taken.
class PanelHeadersScreenshotsTest : public testing::WindowFrameworkTest {
protected:
    static void SetUpTestSuite() {
        AppFonts::load(QStringLiteral(TARNWELL_FONTS_DIR));
        QDir().mkpath(QStringLiteral(TARNWELL_SCREENSHOT_DIR));
    }

    void SetUp() override {
        WindowFrameworkTest::SetUp();
        DetailsWidgetStateManagerRegistry::registerStateManager<ProbePage>(
            std::make_shared<IDetailsWidgetStateManager>());
        // The palette is copied, changed and set back. Without autoFillBackground Qt need not
        // paint the Window colour behind the pages, and the grey ground would be missing from the
        // grab.
        QPalette ground = root_->palette();
        ground.setColor(QPalette::Window, QColor(0xE6, 0xE6, 0xE6));
        root_->setPalette(ground);
        root_->setAutoFillBackground(true);
    }

    void capture(const QString& name) {
        settle();
        const QImage image = root_->grab().toImage();
        const QString file = QDir(QStringLiteral(TARNWELL_SCREENSHOT_DIR)).filePath(name + ".png");
        // A fatal assertion in a helper leaves the helper, not the test, so a picture that cannot
        // be saved fails the test but the remaining ones are still written.
        ASSERT_TRUE(image.save(file)) << file.toStdString();
    }

    std::shared_ptr<ProbePage> page(const QString& title, int actions) {
        return std::make_shared<ProbePage>(ProbeRecord{title, actions});
    }
};

TEST_F(PanelHeadersScreenshotsTest, WindowAndSplitPanelHeadersInEveryDeviceClass) {
    for (const testing::ScreenshotVariant& variant : testing::kScreenshotVariants) {
        // Each variant writes two files, told apart by this suffix, so the passes do not overwrite
        // each other.
        const QString suffix = QLatin1Char('_') + QString::fromLatin1(variant.name);
        root_->resize(variant.size);
        // The stack is reached through static calls and outlives a pass, so the two jobs pushed
        // below would still be there for the next variant if it were not cleared.
        IDetailsWidget::clearAllRootContainerStack();

        // A form reached from its job: back arrow, a long title, close, three actions.
        auto window = std::make_shared<WindowWidget>();
        WindowWidgetView* windowView = placeView(window);
        auto job = page(QStringLiteral("Job 7"), 2);
        IDetailsWidget::backableRootContainerStack().push(job);
        IDetailsWidget::backableRootContainerStack().push(job->clone());
        auto form = page(QStringLiteral("Annual hydrant inspection at 14 Harrowgate Lane"), 3);
        form->initRootContainer(
            context_,
            new DefaultCloseButton(ICloseButton::closingWithTypeChecking(window, form->type())),
            window);
        finish(window->loadContent(form, context_));
        capture(QStringLiteral("panel_header_window") + suffix);
        // The view goes before the split one is placed, as both would otherwise be in root_ for
        // the second picture.
        delete windowView;

        // The job beside an open form in the split screen: no back arrow, an inert close.
        IDetailsWidget::clearAllRootContainerStack();
        auto split = std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
        WindowWidgetView* splitView = placeView(split);
        // The panel is 432 wide in every variant, and just its height follows the device. In a
        // wider root_ the grey ground fills the rest.
        splitView->setGeometry(0, 0, 432, variant.size.height());
        auto splitJob = page(QStringLiteral("Job 7"), 2);
        splitJob->initRootContainer(context_, new DefaultCloseButton({}), split);
        splitJob->buildHeaderForSplittableScreen(new SplittableScreenCloseButton({}), split);
        // The notifier comes from sl() and not from this pass, so the matching
        // actionDetailsWidget() call after the picture keeps this state from reaching the next
        // variant.
        sl().get<ActionableDetailsWidgetNotifier>()->inactionDetailsWidget();
        finish(split->loadContent(splitJob, context_));
        capture(QStringLiteral("panel_header_split") + suffix);
        sl().get<ActionableDetailsWidgetNotifier>()->actionDetailsWidget();
        delete splitView;
    }
}

}  // namespace
}  // namespace tarnwell
