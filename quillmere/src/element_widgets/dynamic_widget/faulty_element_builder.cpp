/*
 * Shows a stored reason in an error panel where the element would stand, without a factory or
 * model. The panel still gets the full id, including the ancestry of the enclosing repeater
 * instance.
 */
#include "quillmere/src/element_widgets/dynamic_widget/faulty_element_builder.h"

#include <stdexcept>

#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/element_widgets/element_error_panel.h"
#include "quillmere/src/element_widgets/element_widget_view.h"
#include "quillmere/src/registry/element_data.h"

namespace quillmere {

std::unique_ptr<ElementView> FaultyElementBuilder::build(
    ViewContext& context, const std::shared_ptr<const ElementData>& data) {
    const auto* elementContext = dynamic_cast<const ElementContext*>(&context);
    // Thrown rather than shown, because the panel's parent comes from the ElementContext.
    if (!elementContext) {
        throw std::logic_error("Element widgets are built in an ElementContext");
    }
    const RepeaterAncestry parents = elementContext->repeaterParent().value_or(RepeaterAncestry());
    auto* panel =
        new ElementErrorPanel(parents.fullId(data->id()), reason_, elementContext->parent());
    panel->show();
    return std::make_unique<ElementWidgetView>(panel);
}

}  // namespace quillmere
