/*
 * Lays out the name view, when there is one, and the value view in a row without margins.
 */
#include "default_widget_content.h"

#include <QHBoxLayout>
#include <QWidget>

namespace tarnwell {

QWidget* DefaultWidgetContent::build(const QWidget* context) const {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("defaultWidgetContent"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (nameWidget()) {
        QWidget* name = nameWidget()->build(context);
        // Maximum keeps the name from growing past its size hint, so the spare width goes to the
        // value.
        name->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        layout->addWidget(name, 0, crossAxisAlignment_);
        layout->addSpacing(8);
    }
    layout->addWidget(valueWidget()->build(context), 1, crossAxisAlignment_);
    return row;
}

}  // namespace tarnwell
