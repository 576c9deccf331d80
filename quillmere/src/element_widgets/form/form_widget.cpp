/*
 * Runs a form and the elements inside it. setUp makes the field container and puts the handle and
 * the state into the registry. Each build then gives the container the current mode and callback,
 * makes the scroll area if none is shown, and rebuilds the children with a context that leads them
 * to that container. validateForm reads its data from the registry and may change the mode, which
 * later builds apply again.
 */
#include "quillmere/src/element_widgets/form/form_widget.h"

#include <QVBoxLayout>

#include "quillmere/src/constants/engine_keys.h"
#include "quillmere/src/element_widgets/form/dynamic_form_builder.h"
#include "quillmere/src/element_widgets/form/form_handle.h"
#include "quillmere/src/element_widgets/form/form_property.h"
#include "quillmere/src/element_widgets/form/form_widget_state.h"
#include "quillmere/src/form_widgets/form_container.h"
#include "quillmere/src/registry/engine_object.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/expression_evaluations_viewer.h"

namespace quillmere {

FormWidget::~FormWidget() = default;

// Both registry keys grow from this prefix: id "f1" gives "f1~#key" and "f1~#formState".
QString FormWidget::widgetPrefix() const {
    return id() + EngineKeys::engineObjectMarker;
}

QString FormWidget::formKey() const {
    return widgetPrefix() + QStringLiteral("key");
}

QString FormWidget::formState() const {
    return widgetPrefix() + QStringLiteral("formState");
}

void FormWidget::setUp() {
    DynamicWidget::setUp();
    autovalidateMode_ = AutovalidateMode::disabled;
    container_ = new FormContainer(this);
    // A page storage from the surrounding context is shared; otherwise the form makes one and
    // keeps it across builds for its children.
    pageStorage_ =
        context().pageStorage() ? context().pageStorage() : std::make_shared<PageStorage>();
    // The registry is passed as a weak pointer because it will itself store this state; a shared
    // one would make a cycle that keeps both alive.
    state_ = std::make_shared<FormWidgetState>(this, registry().weak_from_this());
    handle_ = std::make_shared<FormHandle>(this, state_);
    registry().setValue(formKey(),
                        EngineObject<std::shared_ptr<IFunctionHost>>::wrap(
                            handle_, QStringLiteral("Form handle of ") + id()),
                        formKey());
    registry().setValue(formState(),
                        EngineObject<std::shared_ptr<IFormState>>::wrap(
                            state_, QStringLiteral("Form state of ") + id()),
                        formState());
}

ValidData FormWidget::validateForm() {
    const bool valid = container_->validate();
    ValueMap data = DynamicFormBuilder::finalData(registry().values(), valid);
    registry().setValue(EngineKeys::formValidation, valid);
    // Only the first failed check gets in here. A later check that passes does not set the mode
    // back; only setUp does.
    if (!valid && autovalidateMode_ != AutovalidateMode::onUserInteraction) {
        // Applied at once: from now on every change checks the whole form.
        autovalidateMode_ = AutovalidateMode::onUserInteraction;
        container_->setAutovalidateMode(autovalidateMode_);
        requestRefresh();
    }
    return ValidData{std::move(data), valid};
}

std::vector<QWidget*> FormWidget::childViews() const {
    return children_.views();
}

void FormWidget::buildDynamic() {
    container_->setAutovalidateMode(autovalidateMode_);
    applyChangeCallback();
    QScrollArea* area = scrollArea();
    // There is no scroll area at the first build, or when other content has taken its place; in
    // later builds the existing one is kept.
    if (!area) {
        area = makeScrollArea();
        setContent(area);
    }
    buildChildren(*area->widget());
}

QScrollArea* FormWidget::makeScrollArea() {
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget(area);
    column->setObjectName(QStringLiteral("formColumn"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    viewer_ = new ExpressionEvaluationsViewer(registry(), context(), column);
    layout->addWidget(viewer_);
    // The column is as tall as its content; the rest of the page stays empty below it.
    layout->addStretch(1);
    // The column must have its layout before it is handed to the scroll area, or Qt may not show
    // it.
    area->setWidget(column);
    return area;
}

ElementContext FormWidget::childContext(QWidget* column) const {
    return context().nested(column).withFormContainer(container_).withPageStorage(pageStorage_);
}

void FormWidget::buildChildren(QWidget& column) {
    // The cast relies on makeScrollArea having given the column a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(column.layout());
    viewer_->setContext(context());
    const ElementContext where = childContext(&column);
    children_.rebuild(children_.definitions(*data()),
                      [&where](std::size_t, const ElementData&) { return where; });
    // After the viewer, in definition order, before the stretch.
    const std::vector<QWidget*> views = children_.views();
    // Taking each view out and putting it back places new views and moves kept ones alike. With
    // the viewer at 0 and A, B at 1 and 2, a new order B, A first moves B to 1, which pushes A to
    // 2, where the second round leaves it; the stretch stays last.
    for (std::size_t index = 0; index < views.size(); ++index) {
        layout->removeWidget(views[index]);
        layout->insertWidget(static_cast<int>(index) + 1, views[index]);
    }
}

void FormWidget::applyChangeCallback() {
    const auto* model = dynamic_cast<const FormProperty*>(&properties());
    if (model && model->onChanged()) {
        container_->setOnChanged(*model->onChanged());
    } else {
        // An empty function replaces the callback of an earlier model, which would otherwise go on
        // being called after the setting was removed.
        container_->setOnChanged({});
    }
}

}  // namespace quillmere
