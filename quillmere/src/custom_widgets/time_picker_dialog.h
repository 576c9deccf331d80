#pragma once

#include <functional>
#include <optional>

#include "quillmere/src/core/time_of_day.h"
#include "quillmere/src/custom_widgets/picker_dialog.h"
#include "quillmere/src/custom_widgets/time_range.h"
#include "quillmere/src/models/property_entries/time_picker_entry_mode.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace quillmere {

class ClockDial;

// Picks an hour and a minute on a clock dial or in two fields, with a switch between them unless
// the entry mode is one of the "…Only" ones. With a range, times outside it are greyed on the
// dial and cannot be confirmed: the attempt calls the failure callback and the dialog stays.
class TimePickerDialog final : public PickerDialog {
    Q_OBJECT

public:
    struct Settings {
        TimeOfDay initialTime{0, 0};
        TimePickerEntryMode entryMode = TimePickerEntryMode::dial;
        bool use24h = false;
        std::optional<TimeRange> range;
        std::function<void()> onFailValidation;
    };

    TimePickerDialog(Settings settings, QWidget* parent);

    TimeOfDay selectedTime() const;
    bool showsDial() const;

    ClockDial* dial() const { return dial_; }
    QPushButton* hourButton() const { return hourButton_; }
    QPushButton* minuteButton() const { return minuteButton_; }
    QPushButton* amButton() const { return am_; }
    QPushButton* pmButton() const { return pm_; }
    QSpinBox* hourInput() const { return hourInput_; }
    QSpinBox* minuteInput() const { return minuteInput_; }
    QComboBox* periodInput() const { return periodInput_; }
    QToolButton* entrySwitch() const { return switch_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

    // What confirming a time outside the range does, besides staying open.
    void setOnFailValidation(std::function<void()> callback) {
        settings_.onFailValidation = std::move(callback);
    }
    // Sets the time shown on both pages.
    void setTime(const TimeOfDay& time);

private:
    void showDial(bool dial);
    void chooseOnDial(int value);
    void showUnit(bool hours);
    void setAfternoon(bool afternoon);
    void readInputs();
    void refresh();
    void confirm();
    bool hourHasChoice(int hour) const;

    Settings settings_;
    int hour_ = 0;
    int minute_ = 0;
    QStackedWidget* pages_;
    ClockDial* dial_;
    QPushButton* hourButton_;
    QPushButton* minuteButton_;
    QPushButton* am_;
    QPushButton* pm_;
    QSpinBox* hourInput_;
    QSpinBox* minuteInput_;
    QComboBox* periodInput_;
    QToolButton* switch_;
};

}  // namespace quillmere
