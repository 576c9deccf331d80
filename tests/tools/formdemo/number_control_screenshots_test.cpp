/*
 * Draws the sliders and counters fixture at rest and with a counter's thumb held, and separately
 * two timer badges, one running and one stopped. Each form picture gets its own session and
 * window, which is grown until nothing of the form stays hidden before the thumb is pressed and
 * the picture saved. The badges sit on a plain widget instead of the form and borrow only the
 * theme from a window that is never shown. The device parameter sets the widths and goes into the
 * file names, so the runs do not overwrite each other's pictures.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QScrollArea>
#include <QTest>
#include <algorithm>
#include <memory>

#include "core/presentation/theme/app_fonts.h"
#include "form_demo_session.h"
#include "form_demo_window.h"
#include "quillmere/src/custom_widgets/stepper_swipe.h"
#include "quillmere/src/custom_widgets/stop_watch_timer.h"
#include "quillmere/src/custom_widgets/timer_widget.h"
#include "quillmere/src/element_widgets/counter/counter_widget.h"
#include "wait_until.h"

namespace quillmere::formdemo {
namespace {

const QString kNumberFixture =
    QStringLiteral(QUILLMERE_FORM_FIXTURES_DIR) + QStringLiteral("/sliders_and_counters.json");

QString numberShotFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
}

// The sliders and counters fixture as opened and with a counter's thumb held beyond its right
// threshold, and the recording badge running and stopped over a dark picture, on a phone and a
// tablet in portrait.
class NumberControlScreenshotsTest : public ::testing::TestWithParam<FormDemoDevice> {
protected:
    // Runs before each test. A fatal failure here makes GoogleTest skip the test body, so no
    // picture is attempted without its folder.
    void SetUp() override {
        tarnwell::AppFonts::load(QStringLiteral(QUILLMERE_FORM_DEMO_FONTS_DIR));
        ASSERT_TRUE(QDir().mkpath(numberShotFolder()));
    }
    FormDemoOptions fixtureOptions() const {
        FormDemoOptions options;
        options.definitionPath = kNumberFixture;
        options.device = GetParam();
        return options;
    }
    QString pathFor(const QString& what) const {
        return numberShotFolder()
               + QStringLiteral("/number_controls_%1_%2.png")
                     .arg(what, FormDemoDevices::name(GetParam()));
    }
};

// Presses the "visitors" counter's thumb and drags it to 95% of the canvas width, with no release,
// so that the stepper is still held when the caller takes the picture. A canvas starting at 10 and
// 200 wide gives 10 + 190 = 200.
void holdThumbRight(FormDemoWindow& window) {
    auto* counter = window.findChild<CounterWidget*>(QStringLiteral("visitors"));
    ASSERT_NE(counter, nullptr);
    StepperSwipe* stepper = counter->stepper();
    const QPoint thumb = stepper->thumbCentre().toPoint();
    const int right = qRound(stepper->canvas().left() + stepper->canvas().width() * 0.95);
    QTest::mousePress(stepper, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(stepper, thumb + QPoint(20, 0));
    QTest::mouseMove(stepper, QPoint(right, thumb.y()));
    ASSERT_TRUE(stepper->isHeld());
}

TEST_P(NumberControlScreenshotsTest, DrawsSlidersAndCountersIdleAndHeld) {
    for (const QString& state : {QStringLiteral("idle"), QStringLiteral("held")}) {
        SCOPED_TRACE(state.toStdString());
        // Options, session and window are made anew for each state, so the held picture does not
        // start from what the idle one left.
        const FormDemoOptions options = fixtureOptions();
        auto session = FormDemoSession::open(options);
        ASSERT_TRUE(session) << session.error().toStdString();
        FormDemoWindow window(**session, options);
        window.show();
        window.settle();
        const QSize size = FormDemoDevices::size(GetParam());
        auto* area = window.formView()->findChild<QScrollArea*>();
        ASSERT_NE(area, nullptr);
        // Twice: the counters' heights follow their widths, which the first resize settles.
        for (int pass = 0; pass < 2; ++pass) {
            QWidget* content = area->widget();
            // heightForWidth gives -1 for a widget whose height does not depend on its width;
            // taking the larger value then falls back on the size hint.
            const int needed = std::max(content->sizeHint().height(),
                                        content->heightForWidth(area->viewport()->width()));
            const int hidden = needed - area->viewport()->height();
            // Grows from the present height, so the second pass adds only what is still missing.
            // With 1000 needed and a viewport of 700 the first pass adds 300; if the content then
            // needs 1040, the second adds 40. qMax keeps a form that already fits from shrinking
            // the window.
            window.resize(size.width(), window.height() + qMax(0, hidden));
            window.settle();
        }
        if (state == QStringLiteral("held")) {
            // Comes after the last resize, because the thumb's position is read from the stepper
            // as it is laid out at that moment.
            holdThumbRight(window);
        }
        ASSERT_TRUE(window.saveScreenshot(pathFor(state)));
        EXPECT_FALSE(QImage(pathFor(state)).isNull());
    }
}

TEST_P(NumberControlScreenshotsTest, DrawsTheBadgeRunningAndStopped) {
    // The window gives the application's theme for the device.
    const FormDemoOptions options = fixtureOptions();
    auto session = FormDemoSession::open(options);
    ASSERT_TRUE(session) << session.error().toStdString();
    // Declared before the backdrop and so destroyed after it: the theme outlives the badges that
    // were given it.
    FormDemoWindow window(**session, options);

    QWidget backdrop;
    backdrop.setAutoFillBackground(true);
    QPalette palette = backdrop.palette();
    palette.setColor(QPalette::Window, QColor(0x20, 0x26, 0x30));
    backdrop.setPalette(palette);
    auto* row = new QHBoxLayout(&backdrop);
    auto running = std::make_shared<StopWatchTimer>();
    running->setPresetTime(83'000);
    running->start();
    auto stopped = std::make_shared<StopWatchTimer>();
    stopped->setPresetTime(3'723'000);
    // The layout belongs to the backdrop, which becomes the parent of the badges and deletes them,
    // so the bare new needs no matching delete.
    row->addWidget(new TimerWidget(running, *window.theme()));
    row->addWidget(new TimerWidget(stopped, *window.theme()));
    backdrop.resize(FormDemoDevices::size(GetParam()).width(), 120);
    backdrop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop, tarnwell::testing::remainingTestWaitMs()));
    ASSERT_TRUE(backdrop.grab().save(pathFor(QStringLiteral("badge"))));
    // Stopped only after the grab, so that the badge is drawn while its timer runs.
    running->stop();
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTabletPortrait, NumberControlScreenshotsTest,
                         ::testing::Values(FormDemoDevice::phone, FormDemoDevice::tabletPortrait),
                         [](const ::testing::TestParamInfo<FormDemoDevice>& info) {
                             // GoogleTest appends this to the test's name, so device names must be
                             // unique and made of letters, digits and underscores.
                             return FormDemoDevices::name(info.param).toStdString();
                         });

}  // namespace
}  // namespace quillmere::formdemo
