/*
 * Keeps a column of instance views in step with a RepeaterState model. Setting up checks the child
 * template, connects the model through two call-backs and loads the instances it already holds. A
 * click on the add button goes to the model, which calls back with a number; that adds a
 * definition and asks for a refresh, and the next build turns definitions into views. Removal
 * takes the same path by position. Numbers identify an instance for good, while positions shift,
 * so views and error listeners go by number.
 */
#include "quillmere/src/element_widgets/repeater/repeater_widget.h"

#include <stdexcept>

#include "quillmere/src/element_widgets/container_element/element_column.h"
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget.h"
#include "quillmere/src/element_widgets/element_widget_view.h"
#include "quillmere/src/element_widgets/repeater/repeater_add_button.h"
#include "quillmere/src/element_widgets/repeater/repeater_parent.h"
#include "quillmere/src/element_widgets/repeater_layout_group/repeater_layout_group_widget.h"
#include "quillmere/src/registry/repeater_state.h"

namespace quillmere {

namespace {

const QString kType = QStringLiteral("type");
const QString kArgs = QStringLiteral("args");
const QString kTitle = QStringLiteral("title");
const QString kChildren = QStringLiteral("children");
const QString kChild = QStringLiteral("child");
const QString kIndex = QStringLiteral("index");
const QString kListen = QStringLiteral("listen");
const QString kBlankHeading = QStringLiteral("Heading Left Blank");

// The definition's "child" map with a text "type"; else the reason it cannot serve.
ValueMap usableTemplate(const ElementData& repeater) {
    const Value* child = repeater.args().find(kChild);
    const ValueMap* map = child ? child->asMap() : nullptr;
    if (!map) {
        throw std::runtime_error("The repeater has no child template");
    }
    const Value* type = map->find(kType);
    if (!type || type->kind() != Value::Kind::text) {
        throw std::runtime_error("The repeater's child template has no type");
    }
    return *map;
}

// Gives -1 when the index is missing or not an integer. instanceDefinition() writes an index into
// every definition it makes.
qint64 numberOf(const ElementData& instance) {
    const Value* index = instance.args().find(kIndex);
    const qint64* number = index ? index->asInteger() : nullptr;
    return number ? *number : -1;
}

}  // namespace

RepeaterWidget::~RepeaterWidget() = default;

void RepeaterWidget::setUp() {
    ContainerElementWidgetState::setUp();
    // Checked before the model is read or written, so a broken definition changes nothing.
    template_ = usableTemplate(*data());
    const RepeaterProperty& settings = repeaterModel();
    // The call-backs hold a guarded pointer because the model may outlive this widget; once the
    // widget is gone, adding answers -1 and deleting does nothing.
    QPointer<RepeaterWidget> self(this);
    state_ = RepeaterState::fromRegistry(
        [self](qint64 number) { return self ? self->addRepeaterInstance(number) : qint64(-1); },
        [self](qint64 position) {
            if (self) {
                self->deleteIndex(position);
            }
        },
        registryField(), settings.repeaterDefaults(),
        RepeaterState::Settings{.canDeleteDefaults = settings.canDeleteDefaults(),
                                .defaultCount = settings.repeaterDefaults().size(),
                                .maxCount = settings.maxRepeats(),
                                .removeButtonCaption = settings.removeButtonCaption(),
                                .showRemoveButton = settings.showRemoveButton(),
                                .removeMessage = settings.removeMessageText()});
    parent_ = std::make_shared<RepeaterParent>(state_);
    // Must come before the instances are loaded, since adding each one registers a listener with
    // errors_.
    errors_.initErrorState(registryField(), {});
    loadInitialInstances();
    formCompleted_ = std::make_unique<FormCompletedListener>(registry());
    formCompleted_->listenFor([this](const ValueChangeEvent&) { requestRefresh(); });
}

// Calls addRepeaterInstance() directly and not the model's addIndex(), because these instances are
// already in the model and would otherwise be added twice.
void RepeaterWidget::loadInitialInstances() {
    instanceChildren_.clear();
    for (const auto& [number, configuration] : state_->instanceConfiguration()) {
        addRepeaterInstance(number);
    }
    // Positions as loaded: a stored model's own may be stale, and removal goes by position.
    state_->reindex();
}

// Returns the new instance's position: with three instances present, the fourth is pushed to the
// end and 3 is returned. The view itself is made by the refresh.
qint64 RepeaterWidget::addRepeaterInstance(qint64 number) {
    instanceChildren_.push_back(instanceDefinition(number));
    errors_.listenToChildError(
        state_->field().forIndex(number).copyWith(RepeaterLayoutGroupWidget::kInstanceId));
    errors_.updateErrorState();
    requestRefresh();
    return std::ssize(instanceChildren_) - 1;
}

void RepeaterWidget::deleteIndex(qint64 position) {
    if (position < 0 || position >= std::ssize(instanceChildren_)) {
        return;
    }
    // Read before the erase, and not taken from the position: once instance 1 of 0, 1, 2 is
    // removed, position 1 holds number 2, and the error listener is filed under the number.
    const qint64 number = numberOf(*instanceChildren_[static_cast<std::size_t>(position)]);
    instanceChildren_.erase(instanceChildren_.begin() + position);
    errors_.forgetChildError(
        state_->field().forIndex(number).copyWith(RepeaterLayoutGroupWidget::kInstanceId));
    errors_.updateErrorState();
    requestRefresh();
}

// Builds the arguments anew with index, title and children only; other template arguments are not
// carried over. A template with title "A" and a single child X gives, for number 2, index 2, title
// "A" and children [X]. If both "children" and "child" are written, "children" wins.
std::shared_ptr<ElementData> RepeaterWidget::instanceDefinition(qint64 number) const {
    const Value templateArgs = template_.value(kArgs);
    const ValueMap* given = templateArgs.asMap();
    const ValueMap written = given ? *given : ValueMap();
    ValueMap args;
    args.insert(kIndex, number);
    const Value title = written.value(kTitle);
    args.insert(kTitle, title.isNull() ? Value(kBlankHeading) : title);
    if (const Value* children = written.find(kChildren)) {
        args.insert(kChildren, *children);
    } else if (const Value* child = written.find(kChild)) {
        args.insert(kChildren, ValueList{*child});
    }
    ValueMap definition;
    definition.insert(kType, template_.value(kType));
    // All instances share this id; forIndex(number) is what tells their fields apart.
    definition.insert(QStringLiteral("id"), RepeaterLayoutGroupWidget::kInstanceId);
    definition.insert(kArgs, args);
    if (const Value* listen = template_.find(kListen)) {
        definition.insert(kListen, *listen);
    }
    return ElementData::read(Value(definition), data()->registry());
}

RepeaterAddButton* RepeaterWidget::addButton() const {
    // isVisibleTo() asks whether the button would show along with its column, so the answer is
    // right even before the window is on screen.
    return addButton_ && addButton_->isVisibleTo(column_) ? addButton_.data() : nullptr;
}

std::vector<DynamicWidget*> RepeaterWidget::instanceViews() const {
    std::vector<DynamicWidget*> shown;
    for (const InstanceView& view : instanceViews_) {
        // Skips views that are not a DynamicWidget and those already destroyed, whose guarded
        // pointer is null.
        if (auto* element = qobject_cast<DynamicWidget*>(view.second.data())) {
            shown.push_back(element);
        }
    }
    return shown;
}

void RepeaterWidget::withdrawErrors() {
    for (DynamicWidget* view : instanceViews()) {
        if (auto* element = qobject_cast<FormElementWidgetState*>(view)) {
            element->withdrawErrors();
        }
    }
}

// The cast is needed only because repeaterModel() is not const; nothing is changed through it.
bool RepeaterWidget::showsAddButton() const {
    return !widgetIsReadonly() && state_->canAddIndex()
           && const_cast<RepeaterWidget*>(this)->repeaterModel().showAddButton();
}

QWidget* RepeaterWidget::buildContainerElement(QWidget* current) {
    auto* column = qobject_cast<ElementColumn*>(current);
    // Null is tested separately, as a null column would equal a column_ that was never set or has
    // been destroyed.
    if (!column || column != column_) {
        column = new ElementColumn(this);
        column_ = column;
        // The old views belonged to the previous column, so they are forgotten and built again in
        // the new one.
        instanceViews_.clear();
        addButton_ = new RepeaterAddButton(column);
        connect(addButton_, &QAbstractButton::clicked, this, [this] {
            // Presses faster than refreshes each add one, within the limit.
            if (showsAddButton()) {
                state_->addIndex();
            }
        });
    }
    buildRepeaterChildren(*column);
    addButton_->style(repeaterModel().addButtonCaption(), context());
    addButton_->setVisible(showsAddButton());
    return column;
}

// Matches definitions to existing views by number. With old views 0, 1, 2 and definitions 0 and 2,
// views 0 and 2 are kept, and 1 is left over and deleted.
void RepeaterWidget::buildRepeaterChildren(ElementColumn& column) {
    std::vector<InstanceView> old = std::move(instanceViews_);
    instanceViews_.clear();
    std::vector<QWidget*> placed;
    for (const std::shared_ptr<ElementData>& definition : instanceChildren_) {
        const qint64 number = numberOf(*definition);
        const auto kept = std::ranges::find(old, number, &InstanceView::first);
        QWidget* view = kept != old.end() ? kept->second.data() : nullptr;
        if (view) {
            // Marks the view as taken, so the clean-up loop below finds null here and deletes
            // nothing.
            kept->second.clear();
            if (auto* element = qobject_cast<DynamicWidget*>(view)) {
                // A kept view still needs the current surroundings, such as the theme and the
                // repeater, but keeps its present parent widget.
                element->setContext(
                    context()
                        .nested(&column)
                        .withRepeater(parent_)
                        .withRepeaterParent(state_->field().forIndex(number).parents())
                        .withParent(element->parentWidget()));
            }
        } else {
            view = buildInstanceView(*definition, number, column);
        }
        instanceViews_.emplace_back(number, view);
        placed.push_back(view);
    }
    for (const InstanceView& gone : old) {
        delete gone.second.data();
    }
    // Added last, so it stands below the instances, or alone when there are none.
    placed.push_back(addButton_);
    column.place(placed);
    column.column()->setAlignment(addButton_, Qt::AlignLeft);
}

QWidget* RepeaterWidget::buildInstanceView(const ElementData& definition, qint64 number,
                                           ElementColumn& column) {
    const RepeaterAncestry ancestry = state_->field().forIndex(number).parents();
    ElementContext where =
        context().nested(&column).withRepeater(parent_).withRepeaterParent(ancestry);
    // Made again, so its arguments are evaluated afresh for the instance.
    const std::shared_ptr<ElementData> made =
        ApplyRepeaterExtension::recreate(definition, std::nullopt, ancestry.generateAncestors());
    // The full id includes the instance's ancestry, which keeps views with the same plain id
    // distinct.
    return ElementWidgetView::widgetOf(made->builder()->build(where, made),
                                       ancestry.fullId(made->id()), &column);
}

}  // namespace quillmere
