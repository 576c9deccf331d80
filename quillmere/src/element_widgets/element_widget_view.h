#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "quillmere/src/registry/element_view.h"

namespace quillmere {

class DynamicWidget;

// A builder's view: a handle to the widget made as a child of the context's parent, which owns
// it. The handle does not keep the widget alive.
class ElementWidgetView final : public ElementView {
public:
    explicit ElementWidgetView(QWidget* widget) : widget_(widget) {}

    QWidget* widget() const { return widget_; }
    // Null when the view is an error panel, or gone.
    DynamicWidget* element() const;

    // The widget of a built view; a view without one (a kind not built yet) gives the element
    // error panel with its description.
    static QWidget* widgetOf(std::unique_ptr<ElementView> view, const QString& fullId,
                             QWidget* parent);

private:
    QPointer<QWidget> widget_;
};

}  // namespace quillmere
