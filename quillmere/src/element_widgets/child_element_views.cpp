/*
 * Keeps the widgets of an element's children and matches them with new child data, so that a
 * rebuild replaces as few as possible. definitions supplies the children, rebuild turns them into
 * views, and updateContexts later moves those views to new surroundings without rebuilding them.
 * The views are held by weak pointers, because a parent widget may destroy them first.
 */
#include "quillmere/src/element_widgets/child_element_views.h"

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget.h"
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/element_widget_view.h"

namespace quillmere {

namespace {

// A kept child of the same kind takes the new data in place, so its focus and scroll survive.
DynamicWidget* takeReusable(std::vector<QPointer<QWidget>>& old, const ElementData& data) {
    for (QPointer<QWidget>& entry : old) {
        auto* element = qobject_cast<DynamicWidget*>(entry.data());
        if (element && element->id() == data.id() && element->data()->type() == data.type()) {
            // Taken out of the old list, so rebuild does not delete it and a second child with the
            // same id and type cannot claim the same widget.
            entry.clear();
            return element;
        }
    }
    return nullptr;
}

// The definitions as written: the "children" argument, else the "child" one.
Value definitionsOf(const ElementData& element) {
    const std::optional<ValueList> children = ApplyRepeaterExtension::originalChildren(element);
    return children ? Value(*children) : Value();
}

}  // namespace

const ChildElementViews::Children& ChildElementViews::definitions(const ElementData& element) {
    Value written = definitionsOf(element);
    // Compares the definitions as written, not the children made from them, whose generated ids
    // would differ at every reading.
    if (!readFrom_ || !(*readFrom_ == written)) {
        readFrom_ = std::move(written);
        definitions_ =
            ApplyRepeaterExtension::children(element).value_or(ApplyRepeaterExtension::Children());
    }
    return definitions_;
}

void ChildElementViews::rebuild(const Children& children, const PlaceOf& placeOf) {
    std::vector<QPointer<QWidget>> old = std::move(views_);
    views_.clear();
    // Kept in step with views_, so updateContexts can pair each view with its data by index.
    shown_ = children;
    for (std::size_t index = 0; index < children.size(); ++index) {
        views_.emplace_back(buildChild(*children[index], placeOf(index, *children[index]), old));
    }
    // What is left was claimed by no child. A view already destroyed reads as null, and deleting
    // null does nothing.
    for (const QPointer<QWidget>& gone : old) {
        delete gone.data();
    }
    built_ = true;
}

void ChildElementViews::updateContexts(const PlaceOf& placeOf) {
    for (std::size_t index = 0; index < views_.size(); ++index) {
        if (auto* element = qobject_cast<DynamicWidget*>(views_[index].data())) {
            // The view keeps its present parent widget, whatever parent the new context names.
            element->setContext(placeOf(index, *shown_[index]).withParent(element->parentWidget()));
        }
    }
}

std::vector<QWidget*> ChildElementViews::views() const {
    std::vector<QWidget*> shown;
    // Destroyed views are skipped, so the result can be shorter than the list given to rebuild.
    for (const QPointer<QWidget>& view : views_) {
        if (view) {
            shown.push_back(view.data());
        }
    }
    return shown;
}

std::vector<DynamicWidget*> ChildElementViews::elements() const {
    std::vector<DynamicWidget*> shown;
    for (const QPointer<QWidget>& view : views_) {
        if (auto* element = qobject_cast<DynamicWidget*>(view.data())) {
            shown.push_back(element);
        }
    }
    return shown;
}

QWidget* ChildElementViews::buildChild(const ElementData& child, const ElementContext& where,
                                       std::vector<QPointer<QWidget>>& old) const {
    std::optional<QString> prefix;
    if (where.repeaterParent()) {
        prefix = where.repeaterParent()->generateAncestors();
    }
    // Recreated, so its args are evaluated anew.
    const std::shared_ptr<ElementData> data =
        ApplyRepeaterExtension::recreate(child, std::nullopt, prefix);
    const std::shared_ptr<ElementBuilder> builder = data->builder();
    auto dynamicBuilder = std::dynamic_pointer_cast<DynamicWidgetBuilder>(builder);
    // Only elements built by a DynamicWidgetBuilder can be kept; views from other builders are
    // made anew each time.
    if (DynamicWidget* kept = dynamicBuilder ? takeReusable(old, *data) : nullptr) {
        kept->reconfigure(dynamicBuilder, data);
        kept->setContext(where.withParent(kept->parentWidget()));
        return kept;
    }
    ElementContext context = where;
    return ElementWidgetView::widgetOf(builder->build(context, data), data->id(), where.parent());
}

}  // namespace quillmere
