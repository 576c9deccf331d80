#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quillmere {

// Asks whether to take an entry out of a lookup's choice: "Remove item", the question naming
// the entry (plain text), "Cancel" (rejects) and "Remove" (accepts). Opened, not run modally;
// whoever awaits its end deletes it, since the end reaches an awaiting task only through the
// event loop.
class RemoveItemDialog final : public QDialog {
    Q_OBJECT

public:
    static RemoveItemDialog* open(const QString& entryName, QWidget* over);

    QLabel* titleLine() const { return title_; }
    QLabel* textLine() const { return text_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* removeButton() const { return remove_; }

private:
    RemoveItemDialog(const QString& entryName, QWidget* over);

    QLabel* title_;
    QLabel* text_;
    QPushButton* cancel_;
    QPushButton* remove_;
};

}  // namespace quillmere
