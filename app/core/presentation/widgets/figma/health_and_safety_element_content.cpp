/*
 * Stacks the built name above the built value without margins; when there is no name, its gap of 4
 * is dropped too, so the value starts at the top.
 */
#include "health_and_safety_element_content.h"

#include <QVBoxLayout>
#include <QWidget>

namespace tarnwell {

QWidget* HealthAndSafetyElementContent::build(const QWidget* context) const {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("healthAndSafetyElementContent"));
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (nameWidget()) {
        column->addWidget(nameWidget()->build(context));
        column->addSpacing(4);
    }
    column->addWidget(valueWidget()->build(context));
    return row;
}

}  // namespace tarnwell
