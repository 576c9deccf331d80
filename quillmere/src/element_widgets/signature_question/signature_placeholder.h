#pragma once

#include "quillmere/src/reusable_widgets/dotted_prompt_box.h"

namespace quillmere {

class ViewContext;

// The signature question's invitation while it has no answer: the signature icon and
// "Signature" centred in a dotted box (dashes 7, gaps 3, corner radius 8) on a very light
// background; taps signal tapped unless read-only.
class SignaturePlaceholder final : public DottedPromptBox {
    Q_OBJECT

public:
    static inline const QString kText = QStringLiteral("Signature");
    static inline const QColor kBackground = QColor(0xFA, 0xFA, 0xFA);
    static inline const QColor kTextColor = QColor(0x3B, 0x46, 0x60);
    static inline const QColor kReadOnlyTextColor = QColor(0x96, 0x96, 0x96);
    static inline const QColor kErrorBorder = QColor(0xE6, 0x00, 0x60);
    static inline const QColor kBorder = QColor(0x9D, 0xA2, 0xAF);

    explicit SignaturePlaceholder(QWidget* parent = nullptr);

    // The inactive icon and grey text when read-only; the border 2 wide while the question
    // holds an error, pink when it is required and holds one.
    void configure(const ViewContext& context, bool readOnly, bool holdsError, bool required);
};

}  // namespace quillmere
