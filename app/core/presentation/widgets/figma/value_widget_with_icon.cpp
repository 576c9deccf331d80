/*
 * Builds a row of the base class's text widget, an optional icon and a stretch, with the text
 * styled as a contact value.
 */
#include "value_widget_with_icon.h"

#include <QHBoxLayout>
#include <QWidget>

#include "contact_styles.h"

namespace tarnwell {

TextStyle ValueWidgetWithIcon::getStyle(const QWidget* context) const {
    return ContactStyles::value(context);
}

QWidget* ValueWidgetWithIcon::build(const QWidget* context) const {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("valueWidgetWithIcon"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget* text = IValueWidget::build(context);
    // Maximum stops the text from growing past its size hint, so the icon sits right behind it.
    text->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    // Centred beside an icon taller than its line, as the row's name is.
    layout->addWidget(text, 0, Qt::AlignVCenter);
    if (icon_) {
        QWidget* icon = icon_(context);
        icon->setObjectName(QStringLiteral("valueIcon"));
        layout->addWidget(icon, 0, Qt::AlignVCenter);
    }
    // The stretch takes the spare width and so keeps text and icon at the left.
    layout->addStretch(1);
    return row;
}

}  // namespace tarnwell
