#pragma once

#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

#include "quillmere/src/element_widgets/child_element_views.h"
#include "quillmere/src/element_widgets/container_element/container_element_property.h"
#include "quillmere/src/element_widgets/container_element/element_column.h"
#include "quillmere/src/element_widgets/form_element/form_element_widget_state.h"

namespace quillmere {

// Elements that hold other elements: their child definitions (the "children" argument, else
// the "child" one) built into a column, each with the prefix of an enclosing repeater instance.
// Kept child views take new data only when the container itself does, so a change of its look
// (an error, opening, closing) does not rebuild what it holds. Hidden, a container passes the
// withdrawal of errors on to its children.
class ContainerElementWidgetState : public FormElementWidgetState {
    Q_OBJECT

public:
    using Children = ChildElementViews::Children;

    using FormElementWidgetState::FormElementWidgetState;

    const Children& children();
    bool hasChildren() { return !children().empty(); }
    Children childrenOfType(const QString& type);
    QStringList childIds();
    // The built children's views, in order.
    std::vector<QWidget*> childViews() const { return childViews_.views(); }

    void withdrawErrors() override;

protected:
    QWidget* buildFormElement(QWidget* current) final;
    // The kind's content; the plain column of the children by default.
    virtual QWidget* buildContainerElement(QWidget* current);
    QWidget* defaultBuildContainerElement(QWidget* current);
    // The column of the children with no insets, at the level around.
    ElementColumn* buildChildren();
    // The column of the children inset left and right, one layout-group level deeper.
    ElementColumn* buildIndentedContainerElement(int left, int right);

    // Builds or updates the children for the place each is given; true when they were built
    // anew.
    bool buildChildViews(const Children& shown, const ChildElementViews::PlaceOf& placeOf);
    // What a child is built in; a kind adds the values it hands down.
    virtual ElementContext childContext(QWidget* parent, std::optional<int> level) const;

private:
    ElementColumn* childColumn(const QMargins& insets, std::optional<int> level);

    ChildElementViews childViews_;
    std::shared_ptr<ElementData> builtFrom_;
    QPointer<ElementColumn> column_;
};

}  // namespace quillmere
