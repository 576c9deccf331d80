#pragma once

#include <QString>

#include "quillmere/src/registry/element_builder.h"

namespace quillmere {

// What the builders table gives for an element whose model cannot be made: its view is the
// element error panel with the reason.
class FaultyElementBuilder final : public ElementBuilder {
public:
    explicit FaultyElementBuilder(QString reason) : reason_(std::move(reason)) {}

    const QString& reason() const { return reason_; }

    // The context must be an ElementContext (else std::logic_error).
    std::unique_ptr<ElementView> build(ViewContext& context,
                                       const std::shared_ptr<const ElementData>& data) override;

private:
    QString reason_;
};

}  // namespace quillmere
