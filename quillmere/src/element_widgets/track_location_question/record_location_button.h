#pragma once

#include "quillmere/src/custom_widgets/tappable_widget.h"
#include "quillmere/src/reusable_widgets/dotted_border.h"

class QLabel;

namespace quillmere {

class SvgIconView;
class ViewContext;

// The "Record Location" box of the track-location question: the add-location icon and the text
// centred in a dotted box of corner radius 8 on a very light background; taps signal tapped.
class RecordLocationButton final : public TappableWidget {
    Q_OBJECT

public:
    static inline const QString kText = QStringLiteral("Record Location");
    static inline const QColor kBackground = QColor(0xFA, 0xFA, 0xFA);
    static inline const QColor kTextColor = QColor(0x3B, 0x46, 0x60);

    explicit RecordLocationButton(QWidget* parent = nullptr);

    // The icon, gap and padding of the device class; the border 2 wide while the question holds
    // an error, pink when the question is required and shows one, grey otherwise.
    void configure(const ViewContext& context, bool holdsError, bool showsRequiredError);

    const DottedBorder& border() const { return border_; }
    QLabel* label() const { return label_; }
    SvgIconView* icon() const { return icon_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DottedBorder border_;
    SvgIconView* icon_;
    QLabel* label_;
};

}  // namespace quillmere
