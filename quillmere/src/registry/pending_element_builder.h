#pragma once

#include <QString>

#include "quillmere/src/registry/element_builder.h"

namespace quillmere {

// Stands in the builders table for an element kind whose builder comes with its widgets; its
// view is a placeholder naming the type key.
class PendingElementBuilder final : public ElementBuilder {
public:
    PendingElementBuilder(QString typeKey, ValueMap args);

    static BuilderFunction forType(QString typeKey);

    const QString& typeKey() const { return typeKey_; }
    const ValueMap& args() const { return args_; }

    std::unique_ptr<ElementView> build(ViewContext& context,
                                       const std::shared_ptr<const ElementData>& data) override;

private:
    QString typeKey_;
    ValueMap args_;
};

}  // namespace quillmere
