#pragma once

#include <QCoroTask>

class QBoxLayout;
class QHBoxLayout;
class QPushButton;
#include <QDialog>

namespace quillmere {

// The base of the pickers and the message dialog: opened, never run modally, and awaited. A
// dialog deleted while open (its view went away) finishes as dismissed, so its waiter ends and
// reads nothing.
class PickerDialog : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;
    ~PickerDialog() override;

    // Opens the dialog and waits for it to finish: whether it was accepted. The dialog may be
    // gone when this returns false.
    // A dialog that was accepted or dismissed by hand is deleted later, so its answer can still
    // be read right after.
    static QCoro::Task<bool> openAndWait(PickerDialog* dialog);

protected:
    // The row of the dialog's actions: leading controls, then "Cancel" and "OK" at the end.
    // The buttons are made here; "Cancel" dismisses.
    QHBoxLayout* addActionRow(QBoxLayout* column, QWidget* leading = nullptr);
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;

private:
    bool destroying_ = false;
};

}  // namespace quillmere
