#pragma once

#include "quillmere/src/registry/element_builder.h"

namespace quillmere {

// The builder of every type key that the builders table does not know.
class UnknownElementBuilder final : public ElementBuilder {
public:
    explicit UnknownElementBuilder(ValueMap args);

    static std::shared_ptr<ElementBuilder> dynamicForm(const ValueMap& args,
                                                       OvJsonWidgetRegistry& registry);

    const ValueMap& args() const { return args_; }

    // For now only the line naming the type key; the children follow with the element widgets.
    std::unique_ptr<ElementView> build(ViewContext& context,
                                       const std::shared_ptr<const ElementData>& data) override;

private:
    ValueMap args_;
};

}  // namespace quillmere
