#pragma once

#include <QColor>
#include <optional>

#include "quillmere/src/custom_widgets/tappable_widget.h"
#include "quillmere/src/reusable_widgets/dotted_border.h"

class QLabel;

namespace quillmere {

class SvgIcon;
class SvgIconView;
class ViewContext;
struct TextStyle;

// A tappable box that asks for something to be added: an icon, a gap and a text centred in a
// dashed rounded border, on a background of its own when it has one. Its kinds set the look.
class DashedPromptBox : public TappableWidget {
    Q_OBJECT

public:
    DashedPromptBox(const QString& text, std::optional<QColor> background,
                    QWidget* parent = nullptr);

    const DottedBorder& border() const { return border_; }
    QLabel* label() const { return label_; }
    SvgIconView* icon() const { return icon_; }

protected:
    // The icon and the text's style and colour, with the device class's gap (4, or 6 on a
    // tablet in portrait) and padding above and below (24, or 36).
    void applyLook(const ViewContext& context, const SvgIcon& icon, const TextStyle& style,
                   QColor textColor);
    void paintEvent(QPaintEvent* event) override;

    DottedBorder border_;

private:
    std::optional<QColor> background_;
    SvgIconView* icon_;
    QLabel* label_;
};

}  // namespace quillmere
