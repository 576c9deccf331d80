#pragma once

#include <QBoxLayout>
#include <QPointer>
#include <QWidget>

namespace quillmere {

// One place in a layout that shows one widget at a time. Putting in another widget destroys
// the one there; putting in the same one changes nothing, so its state survives.
class WidgetSlot {
public:
    // index: where in the layout the widget goes; -1 for the end.
    WidgetSlot(QBoxLayout* layout, int index = -1, int stretch = 0)
        : layout_(layout), index_(index), stretch_(stretch) {}

    QWidget* widget() const { return widget_; }

    void set(QWidget* widget) {
        if (widget == widget_) {
            return;
        }
        delete widget_.data();
        widget_ = widget;
        if (widget) {
            layout_->insertWidget(index_, widget, stretch_);
            widget->show();
        }
    }

private:
    QBoxLayout* layout_;
    int index_;
    int stretch_;
    QPointer<QWidget> widget_;
};

}  // namespace quillmere
