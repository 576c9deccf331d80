/*
 * Builds a view from the stored arguments through the bound view builder when one is bound and the
 * data has a registry, and otherwise shows a placeholder with the type key.
 */
#include "quillmere/src/registry/unknown_element_builder.h"

#include "quillmere/src/registry/element_data.h"
#include "quillmere/src/registry/placeholder_view.h"

namespace quillmere {

UnknownElementBuilder::UnknownElementBuilder(ValueMap args) : args_(std::move(args)) {
}

std::shared_ptr<ElementBuilder> UnknownElementBuilder::dynamicForm(const ValueMap& args,
                                                                   OvJsonWidgetRegistry&) {
    return std::make_shared<UnknownElementBuilder>(args);
}

void UnknownElementBuilder::bindViewBuilder(BuilderFunction builder) {
    viewBuilder() = std::move(builder);
}

BuilderFunction& UnknownElementBuilder::viewBuilder() {
    // One function for the whole process, made at first use and empty until bound; a later binding
    // replaces the earlier one.
    static BuilderFunction bound;
    return bound;
}

std::unique_ptr<ElementView> UnknownElementBuilder::build(
    ViewContext& context, const std::shared_ptr<const ElementData>& data) {
    if (viewBuilder() && data->registry()) {
        return viewBuilder()(args_, *data->registry())->build(context, data);
    }
    return std::make_unique<PlaceholderView>(QStringLiteral("Unknown element type: ")
                                             + data->type());
}

}  // namespace quillmere
