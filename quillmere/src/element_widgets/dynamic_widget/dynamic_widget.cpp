/*
 * Runs the life of an element widget, from the first model to the last refresh. start makes the
 * model, subscribes to the listen variables and builds at once. After that, value changes, new
 * configurations and differing contexts lead to requestRefresh, and the scheduler, or the event
 * loop when there is none, brings about refresh. That call remakes the model if remakeModel_ is
 * set and lets the subclass build; an exception on the way puts an error panel in the content
 * slot.
 */
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget.h"

#include <QMetaObject>

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/element_error_panel.h"
#include "quillmere/src/form_widgets/refresh_scheduler.h"
#include "quillmere/src/registry/apply_repeater_extension.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"
#include "quillmere/src/reusable_widgets/height_caching_column_layout.h"

namespace quillmere {

namespace {

// A listen variable such as rep\[\d*\].amount: a name, the six characters \[\d*\], a dot and a
// name. It stands for that field in any instance of the repeater.
const QRegularExpression& repeaterListenVariableShape() {
    static const QRegularExpression shape(QStringLiteral(R"(\w+\\\[\\d\*\\]\.\w+)"));
    return shape;
}

}  // namespace

// The base reads the parent from context before the member initializer moves it. content_ is
// constructed from layout_, so layout_ must stay declared before it. The parameters are moved from
// by the time the body runs, which is why the name comes from fullId() and the members.
DynamicWidget::DynamicWidget(std::shared_ptr<DynamicWidgetBuilder> builder,
                             std::shared_ptr<ElementData> data, RepeaterAncestry parents,
                             QString key, ElementContext context)
    : QWidget(context.parent()),
      builder_(std::move(builder)),
      data_(std::move(data)),
      parents_(std::move(parents)),
      key_(std::move(key)),
      context_(std::move(context)),
      layout_(new HeightCachingColumnLayout(this)),
      content_(layout_) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    setObjectName(fullId());
}

DynamicWidget::~DynamicWidget() = default;

void DynamicWidget::start() {
    if (started_) {
        return;
    }
    setUp();
    // Set only after setUp succeeds: if setUp throws, the widget stays unstarted and refresh does
    // nothing.
    started_ = true;
    if (RefreshScheduler* scheduler = context_.scheduler()) {
        scheduler->enrol(this);
    }
    refresh();
}

void DynamicWidget::setUp() {
    // The model comes first, so when it cannot be made the exception leaves before any
    // subscription exists.
    properties_ = builder_->createModel(*data_);
    subscribeToListenVariables();
}

const DynamicProperty& DynamicWidget::properties() {
    if (!properties_) {
        properties_ = builder_->createModel(*data_);
    }
    return *properties_;
}

void DynamicWidget::requestRefresh() {
    if (RefreshScheduler* scheduler = context_.scheduler()) {
        scheduler->request(this);
        return;
    }
    // Without a scheduler requests are not merged: two calls queue two refreshes. Qt drops the
    // queued calls when the widget is destroyed.
    QMetaObject::invokeMethod(this, &DynamicWidget::refresh, Qt::QueuedConnection);
}

void DynamicWidget::refresh() {
    if (!started_) {
        return;
    }
    ++refreshCount_;
    if (RefreshScheduler* scheduler = context_.scheduler()) {
        // This build also answers a request still pending, so the scheduler is told to let it go.
        scheduler->withdraw(this);
    }
    try {
        if (remakeModel_) {
            remakeModel_ = false;
            properties_ = builder_->createModel(*data_);
        }
        buildDynamic();
    } catch (const std::exception& error) {
        // A subclass may have hidden the element in an earlier build; the panel must be seen all
        // the same.
        elementShown_ = true;
        showFault(QString::fromUtf8(error.what()));
    }
    setVisible(elementShown_);
}

// A null builder or null data keeps the present one. The model is remade even when both are null,
// because the same args may evaluate differently now.
void DynamicWidget::reconfigure(std::shared_ptr<DynamicWidgetBuilder> builder,
                                std::shared_ptr<ElementData> data) {
    if (builder) {
        builder_ = std::move(builder);
    }
    if (data) {
        data_ = std::move(data);
    }
    remakeModel_ = true;
    requestRefresh();
}

void DynamicWidget::setContext(const ElementContext& context) {
    // Compared before the assignment, which would make the two equal. The new context is taken
    // even when its values are the same.
    const bool differs = !context_.sameValues(context);
    context_ = context;
    if (differs) {
        requestRefresh();
    }
}

std::optional<QString> DynamicWidget::fault() const {
    if (const auto* panel = qobject_cast<ElementErrorPanel*>(content_.widget())) {
        return panel->reason();
    }
    return std::nullopt;
}

void DynamicWidget::updateRegisteredProperties() {
    for (const std::unique_ptr<IPropertyMirror>& mirror : mirrors_) {
        mirror->update(properties());
    }
}

void DynamicWidget::setContent(QWidget* widget) {
    content_.set(widget);
}

void DynamicWidget::subscribeToListenVariables() {
    for (const QString& variable : data_->listenVariables()) {
        if (!repeaterListenVariableShape().match(variable).hasMatch()) {
            continue;
        }
        // A variable that is no valid pattern matches nothing.
        const QRegularExpression pattern(variable);
        if (pattern.isValid()) {
            repeaterListenPatterns_.push_back(pattern);
            repeaterListenVariables_.insert(variable);
        }
    }
    // Holds the repeater-shaped variables as well, so an element with only those still subscribes
    // below.
    exactListenVariables_ = data_->listenVariables();
    if (exactListenVariables_.isEmpty()) {
        return;
    }
    subscription_ =
        registry().subscribe([self = QPointer<DynamicWidget>(this)](const ValueChangeEvent& event) {
            if (self) {
                self->onChange(event);
            }
        });
}

// A repeater match is tried first and ends the handling, so preferredSizeWidget holds back only
// changes of exact keys.
void DynamicWidget::onChange(const ValueChangeEvent& event) {
    if (matchesRepeaterListenVariable(event.key)) {
        // In place: this element takes the data evaluated anew and a model made from it.
        data_ = ApplyRepeaterExtension::recreate(*data_, repeaterListenVariables_);
        remakeModel_ = true;
        requestRefresh();
        return;
    }
    if (!exactListenVariables_.contains(event.key) || properties().preferredSizeWidget()) {
        return;
    }
    try {
        // The cast gives null for a builder of another type, such as FaultyElementBuilder.
        // reconfigure then keeps the present builder, and the error comes up again when the
        // refresh makes the model.
        reconfigure(std::dynamic_pointer_cast<DynamicWidgetBuilder>(data_->builder()), nullptr);
    } catch (const std::exception& error) {
        showFault(QString::fromUtf8(error.what()));
    }
}

bool DynamicWidget::matchesRepeaterListenVariable(const QString& key) const {
    // \d* also accepts no digits: rep\[\d*\].amount matches rep[2].amount and rep[].amount alike.
    return std::ranges::any_of(repeaterListenPatterns_, [&key](const QRegularExpression& pattern) {
        return pattern.match(key).hasMatch();
    });
}

void DynamicWidget::showFault(const QString& reason) {
    // A repeated fault with the same reason keeps its panel instead of replacing it at each
    // refresh.
    if (auto* panel = contentAs<ElementErrorPanel>(); panel && panel->reason() == reason) {
        return;
    }
    setContent(new ElementErrorPanel(fullId(), reason, this));
}

}  // namespace quillmere
