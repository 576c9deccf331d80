#pragma once

#include "quillmere/src/custom_widgets/picker_dialog.h"

class QLabel;
class QPushButton;

namespace quillmere {

// A modal message: a large amber warning sign, the text centred in bold, and below a thin rule
// a full-width "OK" row that closes it. It deletes itself when closed.
class MessageDialog final : public PickerDialog {
    Q_OBJECT

public:
    static inline const QColor kWarningAmber{0xFF, 0xB3, 0x00};

    MessageDialog(const QString& text, QWidget* parent);

    // Opened over the parent, not waited for.
    static MessageDialog* show(const QString& text, QWidget* parent);

    QLabel* icon() const { return icon_; }
    QLabel* message() const { return message_; }
    QPushButton* okButton() const { return ok_; }

private:
    QLabel* icon_;
    QLabel* message_;
    QPushButton* ok_;
};

}  // namespace quillmere
