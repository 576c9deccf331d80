#pragma once

#include "quillmere/src/reusable_widgets/dotted_prompt_box.h"

namespace quillmere {

class ViewContext;

// The map question's "Add Location" box while it has no answer: the add-location icon, a gap
// and the text centred in a dashed box of corner radius 8 (dashes 7, gaps 3); taps signal
// tapped unless read-only.
class AddLocationBox final : public DottedPromptBox {
    Q_OBJECT

public:
    static inline const QString kText = QStringLiteral("Add Location");
    static inline const QColor kTextColor = QColor(0x3B, 0x46, 0x60);
    static inline const QColor kReadOnlyTextColor = QColor(0x96, 0x96, 0x96);
    static inline const QColor kBorderColor = QColor(0x9D, 0xA2, 0xAF);
    static inline const QColor kErrorBorderColor = QColor(0xE6, 0x00, 0x60);

    explicit AddLocationBox(QWidget* parent = nullptr);

    // The device class's sizes; the dashes 2 wide while the question holds an error, pink when
    // it is required and shows one; the inactive icon and grey text when read-only.
    void configure(const ViewContext& context, bool holdsError, bool showsRequiredError,
                   bool readOnly);
};

}  // namespace quillmere
