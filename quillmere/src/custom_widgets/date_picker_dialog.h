#pragma once

#include <QDate>
#include <optional>

#include "quillmere/src/custom_widgets/picker_dialog.h"
#include "quillmere/src/models/property_entries/date_picker_entry_mode.h"
#include "quillmere/src/models/property_entries/date_picker_mode.h"

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace quillmere {

// Picks one day between a first and a last date: a headline with the chosen day, then a day
// grid, a year list or a typed date (en_NZ, day/month/year), with a switch between calendar and
// typing unless the entry mode is one of the "…Only" ones. It opens on the initial day brought
// into the range; a first date after the last offers the first date only, and no day after
// 31 December 9999 can be picked.
class DatePickerDialog final : public PickerDialog {
    Q_OBJECT

public:
    struct Settings {
        QDate firstDate;
        QDate lastDate;
        QDate initialDate;
        DatePickerMode initialPickerMode = DatePickerMode::day;
        DatePickerEntryMode entryMode = DatePickerEntryMode::calendar;
    };

    static constexpr int kHeadlineSize = 28;

    DatePickerDialog(const Settings& settings, QWidget* parent);

    // The range the dialog offers, after its limits were applied.
    QDate firstDate() const { return first_; }
    QDate lastDate() const { return last_; }
    QDate selectedDate() const { return selected_; }

    QCalendarWidget* calendar() const { return calendar_; }
    QListWidget* yearList() const { return years_; }
    QLineEdit* dateInput() const { return input_; }
    QLabel* headline() const { return headline_; }
    QLabel* inputError() const { return inputError_; }
    QToolButton* entrySwitch() const { return switch_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    bool showsYearList() const;
    bool showsInput() const;

    // The day typed in the input's form, or none.
    static std::optional<QDate> parseInput(const QString& text);
    static QString inputText(const QDate& date);

private:
    void select(const QDate& date);
    void showYearList();
    void showDayGrid();
    void showInput(bool input);
    void confirm();

    QDate first_;
    QDate last_;
    QDate selected_;
    QLabel* headline_;
    QStackedWidget* pages_;
    QCalendarWidget* calendar_;
    QListWidget* years_;
    QLineEdit* input_;
    QLabel* inputError_;
    QToolButton* switch_;
    QPushButton* yearButton_;
};

}  // namespace quillmere
