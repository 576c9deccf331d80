#pragma once

#include <QString>

class QWidget;

namespace tarnwell {

// Wraps the content of a mobile screen in a view that places it by WidgetScreenLocationDelegate;
// the id names the content inside it.
QWidget* locateWidgetScreenContentBoxy(QWidget* context, QWidget* content, const QString& id);

}  // namespace tarnwell
