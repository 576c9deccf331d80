#pragma once

#include <QColor>

#include "quillmere/src/custom_widgets/tappable_widget.h"
#include "quillmere/src/global/svg_icon.h"
#include "quillmere/src/reusable_widgets/dotted_border.h"

class QLabel;

namespace quillmere {

class SvgIconView;
struct TextStyle;

// A tappable invitation of a question without an answer: an icon and a text centred in a dotted
// box with rounded corners on a light background.
class DottedPromptBox : public TappableWidget {
    Q_OBJECT

public:
    DottedPromptBox(const SvgIcon& icon, const QString& text, const QColor& background,
                    QWidget* parent = nullptr);

    const DottedBorder& border() const { return border_; }
    QLabel* label() const { return label_; }
    SvgIconView* icon() const { return icon_; }

protected:
    // The icon, the text's style and colour, the gap between them and the padding above and
    // below.
    void setLook(const SvgIcon& icon, const TextStyle& style, const QColor& textColor, int gap,
                 int verticalPadding);
    DottedBorder& editBorder() { return border_; }
    void paintEvent(QPaintEvent* event) override;

private:
    DottedBorder border_;
    QColor background_;
    SvgIconView* icon_;
    QLabel* label_;
};

}  // namespace quillmere
