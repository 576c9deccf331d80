/*
 * Makes the started widget of an element, or an error panel when that fails. build checks the
 * context and passes on to buildCustom, which finds the repeater ancestry, applies its prefix to
 * the data, has the kind make its widget and starts it. The widget later comes back through
 * createModel, which evaluates the data's args anew and gives them to a fresh factory.
 */
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"

#include <stdexcept>

#include "quillmere/src/core/value.h"
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/element_widgets/element_error_panel.h"
#include "quillmere/src/element_widgets/element_widget_view.h"
#include "quillmere/src/registry/apply_repeater_extension.h"

namespace quillmere {

namespace {

std::unique_ptr<ElementView> errorPanelView(const ElementContext& context, const QString& fullId,
                                            const QString& reason) {
    auto* panel = new ElementErrorPanel(fullId, reason, context.parent());
    // A child added to a parent that is already visible stays hidden until it is shown.
    panel->show();
    return std::make_unique<ElementWidgetView>(panel);
}

}  // namespace

DynamicWidgetBuilder::DynamicWidgetBuilder(ValueMap args,
                                           std::shared_ptr<const DynamicProperty> model)
    : args_(std::move(args)), model_(std::move(model)) {
}

std::shared_ptr<const DynamicProperty> DynamicWidgetBuilder::createModel(
    const ElementData& data) const {
    const Value evaluated = ApplyRepeaterExtension::evaluate(data);
    const ValueMap* args = evaluated.asMap();
    // Args that do not evaluate to a map count as an empty map, so the entries still decide what
    // each setting becomes.
    return factory()->produceModel(args ? *args : ValueMap());
}

std::unique_ptr<ElementView> DynamicWidgetBuilder::build(
    ViewContext& context, const std::shared_ptr<const ElementData>& data) {
    const auto* elementContext = dynamic_cast<const ElementContext*>(&context);
    if (!elementContext) {
        throw std::logic_error("Element widgets are built in an ElementContext");
    }
    return buildCustom(*elementContext, data, data->id());
}

std::unique_ptr<ElementView> DynamicWidgetBuilder::buildCustom(
    const ElementContext& context, const std::shared_ptr<const ElementData>& data,
    const QString& key) {
    const RepeaterAncestry parents = getParents(context);
    const QString fullId = parents.fullId(data->id());
    // Depth 64 is still built and 65 gives the panel, before any widget is made.
    if (context.depth() > DynamicWidget::kMaxDepth) {
        return errorPanelView(context, fullId,
                              QStringLiteral("Elements are nested deeper than %1 levels")
                                  .arg(DynamicWidget::kMaxDepth));
    }
    try {
        // The prefix rewrites the data's args and listen variables for the instance.
        const std::shared_ptr<ElementData> prefixed = ApplyRepeaterExtension::applyRepeater(
            std::const_pointer_cast<ElementData>(data), parents.generateAncestors().value_or(""));
        // Held by unique_ptr until started: if start throws, the half-made widget is destroyed and
        // leaves its parent before the panel is made in the catch block.
        std::unique_ptr<DynamicWidget> widget(
            buildRepeatingCustom(prefixed, key, parents, context));
        widget->start();
        return std::make_unique<ElementWidgetView>(widget.release());
    } catch (const std::exception& error) {
        return errorPanelView(context, fullId, QString::fromUtf8(error.what()));
    }
}

RepeaterAncestry DynamicWidgetBuilder::getParents(const ElementContext& context) {
    return context.repeaterParent().value_or(RepeaterAncestry());
}

}  // namespace quillmere
