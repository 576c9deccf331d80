#pragma once

#include <QPointer>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "quillmere/src/element_widgets/container_element/container_element_widget_state.h"
#include "quillmere/src/element_widgets/container_element/element_column.h"
#include "quillmere/src/element_widgets/repeater/repeater_add_button.h"
#include "quillmere/src/element_widgets/repeater/repeater_property.h"
#include "quillmere/src/mixins/layout_group_mixin.h"
#include "quillmere/src/registry/form_completed_listener.h"

namespace quillmere {

class DynamicWidget;
class RepeaterParent;
class RepeaterState;

// "repeater": the instances its model (kept under "<fullId>^!repeaterState") holds, in the
// model's order, each made from the "child" template as a definition of its own, and below them
// the add button while the model can add, the caption is not "[Hidden]" and the form is not
// completed. Instance views are kept by instance number, so adding or removing one keeps the
// others' widgets, typing and focus. The keys of instances in error make the repeater's error
// value. Without a usable template it shows the element error panel and writes nothing.
class RepeaterWidget final : public ContainerElementWidgetState {
    Q_OBJECT

public:
    using ContainerElementWidgetState::ContainerElementWidgetState;
    ~RepeaterWidget() override;

    RepeaterState& repeaterState() const { return *state_; }
    const Children& instanceChildren() const { return instanceChildren_; }
    const QStringList& errorChildren() const { return errors_.errorChildren(); }
    // Null while not shown.
    RepeaterAddButton* addButton() const;
    // The instance views in display order.
    std::vector<DynamicWidget*> instanceViews() const;
    bool widgetIsReadonly() const { return formCompleted_ && formCompleted_->isComplete(); }

    void withdrawErrors() override;

protected:
    void setUp() override;
    QWidget* buildContainerElement(QWidget* current) override;

private:
    using InstanceView = std::pair<qint64, QPointer<QWidget>>;

    const RepeaterProperty& repeaterModel() { return model<RepeaterProperty>(); }
    void loadInitialInstances();
    // The model's call-backs: the new instance's position, and the removal at a position.
    qint64 addRepeaterInstance(qint64 number);
    void deleteIndex(qint64 position);
    std::shared_ptr<ElementData> instanceDefinition(qint64 number) const;
    void buildRepeaterChildren(ElementColumn& column);
    QWidget* buildInstanceView(const ElementData& definition, qint64 number, ElementColumn& column);
    bool showsAddButton() const;

    ValueMap template_;
    std::shared_ptr<RepeaterState> state_;
    std::shared_ptr<RepeaterParent> parent_;
    Children instanceChildren_;
    LayoutGroupMixin errors_;
    std::unique_ptr<FormCompletedListener> formCompleted_;
    QPointer<ElementColumn> column_;
    QPointer<RepeaterAddButton> addButton_;
    std::vector<InstanceView> instanceViews_;
};

}  // namespace quillmere
