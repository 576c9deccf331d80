/*
 * Lays a widget over a whole window and shows overlay entries on it. Calls come in through the
 * handle from layer() and go on to insertEntry() or removeEntry(), which bring the mask up to
 * date. The mask cuts the layer down to its visible children, so that clicks elsewhere reach the
 * window beneath. Event filters on the window and on the child widgets keep size and mask in step
 * with later changes.
 */
#include "quillmere/src/reusable_widgets/overlay_layer_widget.h"

#include <QChildEvent>
#include <QRegion>

#include "quillmere/src/core/value.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/element_widgets/element_widget_view.h"
#include "quillmere/src/global/overlay_entry.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"

namespace quillmere {

class OverlayLayerWidget::Handle final : public IOverlayLayer {
public:
    explicit Handle(OverlayLayerWidget* widget) : widget_(widget) {}

    void insert(const std::shared_ptr<OverlayEntry>& entry) override {
        if (widget_) {
            widget_->insertEntry(entry);
        }
    }
    void remove(const OverlayEntry& entry) override {
        if (widget_) {
            widget_->removeEntry(entry);
        }
    }

private:
    // Holders of the handle may outlive the widget; their calls then do nothing.
    QPointer<OverlayLayerWidget> widget_;
};

OverlayLayerWidget* OverlayLayerWidget::of(QWidget* widget) {
    QWidget* window = widget ? widget->window() : nullptr;
    if (!window) {
        return nullptr;
    }
    if (auto* existing =
            window->findChild<OverlayLayerWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        return existing;
    }
    // The window becomes the parent and so owns the layer, which a later call finds among its
    // direct children.
    return new OverlayLayerWidget(window);
}

OverlayLayerWidget::OverlayLayerWidget(QWidget* window)
    : QWidget(window), handle_(std::make_shared<Handle>(this)) {
    setObjectName(QStringLiteral("overlayLayer"));
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(window->rect());
    window->installEventFilter(this);
    hide();
}

std::shared_ptr<IOverlayLayer> OverlayLayerWidget::layer() const {
    return handle_;
}

std::vector<QWidget*> OverlayLayerWidget::entryViews() const {
    std::vector<QWidget*> views;
    for (const auto& [entry, view] : entries_) {
        if (view) {
            views.push_back(view);
        }
    }
    return views;
}

bool OverlayLayerWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    } else if (watched != parentWidget()) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
                updateMask();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OverlayLayerWidget::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (!event->child()->isWidgetType()) {
        return;
    }
    if (event->added()) {
        event->child()->installEventFilter(this);
    }
    updateMask();
}

void OverlayLayerWidget::insertEntry(const std::shared_ptr<OverlayEntry>& entry) {
    if (!entry->builder()) {
        return;
    }
    ElementContext context(this, size(), std::make_shared<const EngineTheme>());
    QWidget* view = ElementWidgetView::widgetOf(entry->builder()(context), QString(), this);
    if (!view) {
        return;
    }
    view->setParent(this);
    // The entry's address serves as the key for removeEntry(). The pair is added before
    // updateMask() runs, which shows the layer only while there are entries.
    entries_.emplace_back(entry.get(), view);
    show();
    raise();
    view->show();
    updateMask();
}

void OverlayLayerWidget::removeEntry(const OverlayEntry& entry) {
    for (auto found = entries_.begin(); found != entries_.end(); ++found) {
        if (found->first != &entry) {
            continue;
        }
        if (QWidget* view = found->second) {
            view->hide();
            // Deleted later, because the removal can come from one of the view's own event
            // handlers; hiding it takes it out of the mask at once.
            view->deleteLater();
        }
        entries_.erase(found);
        break;
    }
    updateMask();
}

void OverlayLayerWidget::updateMask() {
    QRegion covered;
    for (QObject* child : children()) {
        auto* view = qobject_cast<QWidget*>(child);
        // Asked relative to the layer, so a view counts even while the layer itself is hidden;
        // otherwise a hidden layer could not come back.
        if (view && view->isVisibleTo(this)) {
            covered += view->geometry();
        }
    }
    // An empty region would remove the mask instead of covering nothing, and the layer would then
    // catch clicks all over the window.
    if (covered.isEmpty()) {
        hide();
        return;
    }
    setMask(covered);
    if (!entries_.empty()) {
        show();
    }
}

}  // namespace quillmere
