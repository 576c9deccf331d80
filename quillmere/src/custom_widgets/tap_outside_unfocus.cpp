/*
 * Marks fields with a dynamic property and watches the application's mouse presses; one that lands
 * outside the marked field around the focus widget clears that field's focus.
 */
#include "quillmere/src/custom_widgets/tap_outside_unfocus.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace quillmere {

namespace {

const char* const kWatched = "quillmereTapOutsideUnfocus";

// The watched field that holds the focus: the focus widget or one of its ancestors.
QWidget* focusedWatchedField() {
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (widget->property(kWatched).toBool()) {
            return widget;
        }
    }
    return nullptr;
}

}  // namespace

void TapOutsideUnfocus::watch(QWidget& field) {
    installOnce();
    field.setProperty(kWatched, true);
}

void TapOutsideUnfocus::installOnce() {
    static TapOutsideUnfocus* filter = nullptr;
    // Without an application nothing is installed, and the next watch call tries again.
    if (!filter && qApp) {
        filter = new TapOutsideUnfocus(qApp);
        qApp->installEventFilter(filter);
    }
}

bool TapOutsideUnfocus::eventFilter(QObject* watched, QEvent* event) {
    // Non-widget receivers are passed over, which also makes the cast to QWidget below valid.
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) {
        return false;
    }
    QWidget* field = focusedWatchedField();
    auto* pressed = static_cast<QWidget*>(watched);
    if (field && pressed != field && !field->isAncestorOf(pressed)) {
        field->clearFocus();
    }
    // The press is never consumed, so the widget under it still reacts.
    return false;
}

}  // namespace quillmere
