/*
 * Turns a name into a wrapping label in the style the derived class chooses.
 */
#include "i_name_widget.h"

#include <QLabel>

#include "core/presentation/theme/apply_text_style.h"

namespace tarnwell {

QWidget* INameWidget::build(const QWidget* context) const {
    auto* label = new QLabel(name_);
    label->setObjectName(QStringLiteral("nameWidget"));
    // Shows a name with angle brackets as typed; QLabel's default guesses and could read it as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    applyTextStyle(label, getStyle(context));
    return label;
}

}  // namespace tarnwell
