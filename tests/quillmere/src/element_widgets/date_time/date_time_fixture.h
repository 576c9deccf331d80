/*
 * Drives date-time and time questions through their pickers as a user would, at a fixed moment. A
 * test builds a question from JSON, presses its box, answers the dialog that appears, lets the
 * form settle and then reads the stored value. Dialogs are not handed over by the question: they
 * are looked up among the window's children by type and visibility, so pickDay(), pickTime() and
 * dismiss() need a press() first.
 */
#pragma once

#include <QApplication>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>

#include "quillmere/src/custom_widgets/date_picker_dialog.h"
#include "quillmere/src/custom_widgets/message_dialog.h"
#include "quillmere/src/custom_widgets/picker_input_box.h"
#include "quillmere/src/custom_widgets/time_picker_dialog.h"
#include "quillmere/src/element_widgets/datetime_question/date_time_widget.h"
#include "quillmere/src/element_widgets/time_question/time_widget.h"
#include "support/element_fixture.h"

namespace quillmere::testing {

// Date-time and time questions in a shown window whose clock stands still, with their pickers
// found and answered as a user would.
class DateTimeFixture : public ElementFixture {
protected:
    // A question without a value opens its pickers at this moment: 14 March 2025, 10:20.
    static inline const DateTime kNow = DateTime::local(2025, 3, 14, 10, 20, 30);

    // The registry and the window are used at once, so the base class must have both ready before
    // this runs. Making the window active lets setFocus() take effect inside it.
    void SetUp() override {
        setNow(kNow);
        window->resize(390, 844);
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    void setNow(const DateTime& now) {
        // The moment is captured by value, so the clock outlives the argument, and a test can set
        // another one halfway through.
        registry->setClock([now] { return now; });
    }

    // Here args is a whole JSON object with its braces. The result is null if the type name builds
    // another widget than Question.
    template <typename Question>
    Question* question(const QString& type, const QString& args, const QString& id) {
        auto* built = qobject_cast<Question*>(
            build(QStringLiteral(R"({"type": "%1", "id": "%2", "args": %3})").arg(type, id, args)));
        settle();
        return built;
    }
    DateTimeWidget* dateTime(const QString& args = QStringLiteral("{}"),
                             const QString& id = QStringLiteral("when")) {
        return question<DateTimeWidget>(QStringLiteral("datetime_question"), args, id);
    }
    TimeWidget* time(const QString& args = QStringLiteral("{}"),
                     const QString& id = QStringLiteral("at")) {
        return question<TimeWidget>(QStringLiteral("time_question"), args, id);
    }

    static void press(PickerInputBox* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        deliverEvents();
    }

    // The dialog of the type that is open now, or null.
    template <typename Dialog>
    Dialog* openDialog() const {
        deliverEvents();
        // A dialog that has been closed may still be a child of the window, so only a visible one
        // counts.
        for (Dialog* dialog : window->findChildren<Dialog*>()) {
            if (dialog->isVisible()) {
                return dialog;
            }
        }
        return nullptr;
    }
    DatePickerDialog* datePicker() const { return openDialog<DatePickerDialog>(); }
    TimePickerDialog* timePicker() const { return openDialog<TimePickerDialog>(); }
    MessageDialog* message() const { return openDialog<MessageDialog>(); }

    void pickDay(const QDate& day) {
        DatePickerDialog* picker = datePicker();
        // A fatal check leaves only this helper, not the calling test, which carries on after the
        // failure.
        ASSERT_NE(picker, nullptr);
        picker->calendar()->setSelectedDate(day);
        QTest::mouseClick(picker->okButton(), Qt::LeftButton);
        deliverEvents();
    }
    void pickTime(const TimeOfDay& time) {
        TimePickerDialog* picker = timePicker();
        ASSERT_NE(picker, nullptr);
        picker->setTime(time);
        QTest::mouseClick(picker->okButton(), Qt::LeftButton);
        deliverEvents();
    }
    // This fits only dialogs that have a cancel button; the tests close the range message through
    // its OK button instead.
    template <typename Dialog>
    void dismiss() {
        Dialog* dialog = openDialog<Dialog>();
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        deliverEvents();
    }
};

}  // namespace quillmere::testing
