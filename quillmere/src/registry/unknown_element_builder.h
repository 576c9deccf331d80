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
    // The widget layer's builder of the unknown element's view, bound before the first engine
    // is made. Without it the view is a placeholder naming the type key.
    static void bindViewBuilder(BuilderFunction viewBuilder);

    std::unique_ptr<ElementView> build(ViewContext& context,
                                       const std::shared_ptr<const ElementData>& data) override;

private:
    static BuilderFunction& viewBuilder();

    ValueMap args_;
};

}  // namespace quillmere
