/*
 * Takes pictures of the date and time questions and of the pickers they open. A single session and
 * window serve the whole test, so the steps depend on their order: first the two pictures of the
 * whole form, then, at the device's own size, one picker after another. Each picker is opened with
 * press, awaited with openDialog, drawn with saveWithDialog and closed before the next question is
 * pressed. The assertions along the way check that each question opens its picker in the expected
 * mode.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "core/presentation/theme/app_fonts.h"
#include "form_demo_session.h"
#include "form_demo_window.h"
#include "quillmere/src/custom_widgets/date_picker_dialog.h"
#include "quillmere/src/custom_widgets/message_dialog.h"
#include "quillmere/src/custom_widgets/picker_input_box.h"
#include "quillmere/src/custom_widgets/time_picker_dialog.h"
#include "quillmere/src/element_widgets/datetime_question/date_time_widget.h"
#include "quillmere/src/element_widgets/time_question/time_widget.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "wait_until.h"
#include "whole_form.h"

namespace quillmere::formdemo {
namespace date_times {
namespace {

// The macro must be a string literal, as the file name is joined to it at compile time.
const QString kFixture = QStringLiteral(QUILLMERE_FORM_FIXTURES_DIR "/date_time_questions.json");

// The boxes empty, filled, in error and read-only, then each picker and the range message over
// the form, on a phone and a tablet in portrait. The clock stands at 14 March 2025, 10:20.
class DateTimeScreenshotsTest : public ::testing::TestWithParam<FormDemoDevice> {
protected:
    // Makes the folder on each call, which does no harm when it is already there. EXPECT is used
    // because the function returns a value.
    static QString folder() {
        const QString path =
            QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    // The device name is part of the file name, so the phone and tablet runs don't overwrite each
    // other's pictures.
    QString path(const QString& state) const {
        return folder()
               + QStringLiteral("/date_time_%1_%2.png")
                     .arg(state, FormDemoDevices::name(GetParam()));
    }

    // Works for any question widget whose pickerControl() has a box. The id is the widget's object
    // name, and the click on the middle of the box is what opens the picker.
    template <typename Question>
    static void press(FormDemoWindow& window, const QString& id) {
        auto* question = window.findChild<Question*>(id);
        ASSERT_NE(question, nullptr) << id.toStdString();
        PickerInputBox* box = question->pickerControl()->box();
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    }

    // The window with the dialog drawn over its middle.
    static void saveWithDialog(FormDemoWindow& window, QDialog* dialog, const QString& path) {
        // openDialog gives null when no dialog came, and that is caught here before the pointer is
        // used.
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(*dialog));
        EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(window));
        QImage picture = window.grab().toImage();
        {
            // The painter must be finished before the picture is saved, hence the block. Black at
            // 80 of 255 dims the form, and the dialog is then centred both ways: one 300 wide in a
            // picture 800 wide starts at 250.
            QPainter painter(&picture);
            painter.fillRect(picture.rect(), QColor(0, 0, 0, 80));
            const QPixmap shown = dialog->grab();
            painter.drawPixmap((picture.width() - shown.width()) / 2,
                               (picture.height() - shown.height()) / 2, shown);
        }
        ASSERT_TRUE(picture.save(path));
    }

    // The dialog of the kind shown over the window, once it is; null if none comes.
    template <typename Dialog>
    static Dialog* openDialog(FormDemoWindow& window) {
        return tarnwell::testing::waitUntilShownIn<Dialog>(window, "the dialog shown");
    }
};

TEST_P(DateTimeScreenshotsTest, DrawsTheBoxesAndThePickers) {
    tarnwell::AppFonts::load(QStringLiteral(QUILLMERE_FORM_DEMO_FONTS_DIR));
    const FormDemoDevice device = GetParam();
    FormDemoOptions options;
    options.definitionPath = kFixture;
    options.device = device;
    auto session = FormDemoSession::open(options);
    ASSERT_TRUE(session) << session.error().toStdString();
    (*session)->engine().registry()->setClock([] { return DateTime::local(2025, 3, 14, 10, 20); });
    // Built only after the clock is fixed, so that its widgets meet the fixed time and the
    // pictures come out the same on any day.
    FormDemoWindow window(**session, options);
    window.show();
    window.settle();
    showWholeForm(window, device);
    ASSERT_TRUE(window.saveScreenshot(path(QStringLiteral("open"))));
    window.validate();
    window.settle();
    // The error messages can make the form taller, so the window is fitted to it again.
    showWholeForm(window, device);
    ASSERT_TRUE(window.saveScreenshot(path(QStringLiteral("in_error"))));
    // Goes back from the whole form's height to the device's screen, so the pickers are drawn over
    // a window of real size.
    window.resize(FormDemoDevices::size(device));
    window.settle();

    press<DateTimeWidget>(window, QStringLiteral("inspected_at"));
    auto* dates = openDialog<DatePickerDialog>(window);
    saveWithDialog(window, dates, path(QStringLiteral("date_picker_days")));
    // Accepting the date doesn't finish a date and time question: the time picker follows, and the
    // next line waits for it.
    QTest::mouseClick(dates->okButton(), Qt::LeftButton);
    auto* times = openDialog<TimePickerDialog>(window);
    saveWithDialog(window, times, path(QStringLiteral("time_picker_dial")));
    // Cancelled, so that no picker is left open when the next question is pressed.
    QTest::mouseClick(times->cancelButton(), Qt::LeftButton);
    window.settle();

    press<DateTimeWidget>(window, QStringLiteral("founded"));
    dates = openDialog<DatePickerDialog>(window);
    // Checks the pointer as well as the mode: this question's picker must open on its list of
    // years.
    ASSERT_TRUE(dates && dates->showsYearList());
    saveWithDialog(window, dates, path(QStringLiteral("date_picker_years")));
    QTest::mouseClick(dates->cancelButton(), Qt::LeftButton);

    press<DateTimeWidget>(window, QStringLiteral("typed_date"));
    dates = openDialog<DatePickerDialog>(window);
    // This question's picker must open with the typed input in place of the calendar.
    ASSERT_TRUE(dates && dates->showsInput());
    saveWithDialog(window, dates, path(QStringLiteral("date_picker_input")));
    QTest::mouseClick(dates->cancelButton(), Qt::LeftButton);

    press<TimeWidget>(window, QStringLiteral("departure"));
    times = openDialog<TimePickerDialog>(window);
    // Here the time picker must open with its fields and not the dial, unlike the one that
    // followed the date above.
    ASSERT_TRUE(times && !times->showsDial());
    saveWithDialog(window, times, path(QStringLiteral("time_picker_fields")));
    QTest::mouseClick(times->cancelButton(), Qt::LeftButton);

    press<TimeWidget>(window, QStringLiteral("arrival"));
    times = openDialog<TimePickerDialog>(window);
    ASSERT_NE(times, nullptr);
    // 19:00 lies outside the range the fixture allows for this question, so OK brings up the range
    // message instead of accepting the time.
    times->setTime(TimeOfDay(19, 0));
    QTest::mouseClick(times->okButton(), Qt::LeftButton);
    auto* message = openDialog<MessageDialog>(window);
    saveWithDialog(window, message, path(QStringLiteral("range_message")));
    // The message lies over the time picker, which is still open behind it, so the message is
    // closed first and the picker after it.
    QTest::mouseClick(message->okButton(), Qt::LeftButton);
    QTest::mouseClick(times->cancelButton(), Qt::LeftButton);
    window.settle();
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTabletPortrait, DateTimeScreenshotsTest,
                         ::testing::Values(FormDemoDevice::phone, FormDemoDevice::tabletPortrait),
                         [](const ::testing::TestParamInfo<FormDemoDevice>& info) {
                             return FormDemoDevices::name(info.param).toStdString();
                         });

}  // namespace
}  // namespace date_times
}  // namespace quillmere::formdemo
