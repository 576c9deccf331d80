/*
 * Puts the content into a new box under the context; addWidget() makes the content a child of that
 * box.
 */
#include "widget_location_manager.h"

#include <QWidget>

#include "widget_screen_location_delegate.h"

namespace tarnwell {

QWidget* locateWidgetScreenContentBoxy(QWidget* context, QWidget* content, const QString& id) {
    auto* box = new QWidget(context);
    auto* layout = new WidgetScreenLocationDelegate(box);
    content->setObjectName(id);
    layout->addWidget(content);
    return box;
}

}  // namespace tarnwell
