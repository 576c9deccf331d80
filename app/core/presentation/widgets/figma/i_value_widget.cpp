/*
 * Turns a value's description into a wrapping, plain-text label in the style the derived class
 * chooses.
 */
#include "i_value_widget.h"

#include <QLabel>

#include "core/presentation/theme/apply_text_style.h"

namespace tarnwell {

QWidget* IValueWidget::build(const QWidget* context) const {
    auto* label = new QLabel(description_);
    label->setObjectName(QStringLiteral("valueWidget"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // QLabel centres vertically by default; aligned to the top, a short value in a tall row starts
    // at its first line.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    applyTextStyle(label, getStyle(context));
    return label;
}

}  // namespace tarnwell
