#pragma once

#include "quillmere/src/custom_widgets/dashed_prompt_box.h"

namespace quillmere {

class ViewContext;

// The "Record Location" box of the track-location question: the add-location icon and the text
// centred in a dotted box of corner radius 8 on a very light background; taps signal tapped.
class RecordLocationButton final : public DashedPromptBox {
    Q_OBJECT

public:
    static inline const QString kText = QStringLiteral("Record Location");
    static inline const QColor kBackground = QColor(0xFA, 0xFA, 0xFA);
    static inline const QColor kTextColor = QColor(0x3B, 0x46, 0x60);

    explicit RecordLocationButton(QWidget* parent = nullptr);

    // The icon, gap and padding of the device class; the border 2 wide while the question holds
    // an error, pink when the question is required and shows one, grey otherwise.
    void configure(const ViewContext& context, bool holdsError, bool showsRequiredError);
};

}  // namespace quillmere
