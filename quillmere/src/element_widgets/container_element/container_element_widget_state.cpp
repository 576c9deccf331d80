/*
 * Shows an element's children in one column and keeps both the column and the child views between
 * builds. A build ends in childColumn, which prepares the column, lets buildChildViews rebuild or
 * merely update the views, and then places them in order. The element data last built from is
 * remembered to decide between the two.
 */
#include "quillmere/src/element_widgets/container_element/container_element_widget_state.h"

#include "quillmere/src/element_widgets/layout_group/layout_group_level.h"
#include "quillmere/src/registry/property_register.h"

namespace quillmere {

const ContainerElementWidgetState::Children& ContainerElementWidgetState::children() {
    return childViews_.definitions(*data());
}

ContainerElementWidgetState::Children ContainerElementWidgetState::childrenOfType(
    const QString& type) {
    Children ofType;
    for (const std::shared_ptr<ElementData>& child : children()) {
        if (child->type() == type) {
            ofType.push_back(child);
        }
    }
    return ofType;
}

QStringList ContainerElementWidgetState::childIds() {
    QStringList ids;
    for (const std::shared_ptr<ElementData>& child : children()) {
        ids.append(child->id());
    }
    return ids;
}

void ContainerElementWidgetState::withdrawErrors() {
    // Built children clear their own errors first, which lets nested containers pass the call on
    // to their children.
    for (DynamicWidget* child : childViews_.elements()) {
        if (auto* element = qobject_cast<FormElementWidgetState*>(child)) {
            element->withdrawErrors();
        }
    }
    // Children not built (hidden from the start, or of a kind not shown) may hold restored ones.
    for (const QString& id : childIds()) {
        PropertyRegister<QString>(RegistryField(id, registry(), parents()), QStringLiteral("error"))
            .removeValue();
    }
}

QWidget* ContainerElementWidgetState::buildFormElement(QWidget* current) {
    return buildContainerElement(current);
}

QWidget* ContainerElementWidgetState::buildContainerElement(QWidget* current) {
    return defaultBuildContainerElement(current);
}

QWidget* ContainerElementWidgetState::defaultBuildContainerElement(QWidget*) {
    return buildChildren();
}

ElementColumn* ContainerElementWidgetState::buildChildren() {
    return childColumn(QMargins(), std::nullopt);
}

ElementColumn* ContainerElementWidgetState::buildIndentedContainerElement(int left, int right) {
    // Only the sides are inset, and the children are placed one layout-group level deeper than
    // this element.
    return childColumn(QMargins(left, 0, right, 0), LayoutGroupLevel::nestedLevel(context()));
}

ElementContext ContainerElementWidgetState::childContext(QWidget* parent,
                                                         std::optional<int> level) const {
    ElementContext nested = context().nested(parent);
    // Without a level, the nested context keeps the one it has.
    return level ? nested.withLayoutGroupLevel(level) : nested;
}

// Returns true when the views were rebuilt and false when they only took new contexts. The same
// data object is not enough to skip a rebuild: if one of three views has been destroyed, two are
// counted against three and all are built again.
bool ContainerElementWidgetState::buildChildViews(const Children& shown,
                                                  const ChildElementViews::PlaceOf& placeOf) {
    if (childViews_.isBuilt() && builtFrom_ == data()
        && childViews_.views().size() == shown.size()) {
        childViews_.updateContexts(placeOf);
        return false;
    }
    builtFrom_ = data();
    childViews_.rebuild(shown, placeOf);
    return true;
}

ElementColumn* ContainerElementWidgetState::childColumn(const QMargins& insets,
                                                        std::optional<int> level) {
    if (!column_) {
        column_ = new ElementColumn(this);
        // The earlier views belonged to another column, so forgetting their data forces a rebuild
        // under the new one.
        builtFrom_.reset();
    }
    column_->setInsets(insets);
    const ElementContext where = childContext(column_, level);
    // Capturing by reference is fine because the function is used only during this call and not
    // stored.
    buildChildViews(children(), [&where](std::size_t, const ElementData&) { return where; });
    column_->place(childViews_.views());
    return column_;
}

}  // namespace quillmere
