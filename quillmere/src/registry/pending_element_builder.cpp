/*
 * Produces builders that remember a type key and arguments. forType binds the key at once, while
 * the function it returns takes the arguments later and makes a new builder per call. build passes
 * on only the key.
 */
#include "quillmere/src/registry/pending_element_builder.h"

#include "quillmere/src/core/value.h"
#include "quillmere/src/registry/placeholder_view.h"

namespace quillmere {

PendingElementBuilder::PendingElementBuilder(QString typeKey, ValueMap args)
    : typeKey_(std::move(typeKey)), args_(std::move(args)) {
}

BuilderFunction PendingElementBuilder::forType(QString typeKey) {
    return [typeKey = std::move(typeKey)](const ValueMap& args, OvJsonWidgetRegistry&) {
        return std::make_shared<PendingElementBuilder>(typeKey, args);
    };
}

std::unique_ptr<ElementView> PendingElementBuilder::build(
    ViewContext&, const std::shared_ptr<const ElementData>&) {
    return std::make_unique<PlaceholderView>(typeKey_);
}

}  // namespace quillmere
