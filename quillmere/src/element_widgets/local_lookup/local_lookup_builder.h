#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/local_lookup/local_lookup_multi_widget.h"
#include "quillmere/src/element_widgets/local_lookup/local_lookup_property.h"
#include "quillmere/src/element_widgets/local_lookup/local_lookup_property_factory.h"
#include "quillmere/src/element_widgets/local_lookup/local_lookup_single_widget.h"

namespace quillmere {

// "local_lookup": multiSelect picks the multiple view, else the single view.
class LocalLookupBuilder final
    : public DynamicWidgetBuilderOf<LocalLookupBuilder, LocalLookupPropertyFactory,
                                    LocalLookupSingleWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;

protected:
    DynamicWidget* buildRepeatingCustom(std::shared_ptr<ElementData> data, QString key,
                                        RepeaterAncestry parents,
                                        const ElementContext& context) override {
        const auto& property = static_cast<const LocalLookupProperty&>(*model());
        if (property.multiSelect()) {
            return new LocalLookupMultiWidget(self(), std::move(data), std::move(parents),
                                              std::move(key), context);
        }
        return DynamicWidgetBuilderOf::buildRepeatingCustom(std::move(data), std::move(key),
                                                            std::move(parents), context);
    }
};

}  // namespace quillmere
