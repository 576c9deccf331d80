#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/local_lookup/local_lookup_multi_widget.h"
#include "quillmere/src/element_widgets/local_lookup/local_lookup_property.h"
#include "quillmere/src/element_widgets/local_lookup/local_lookup_property_factory.h"
#include "quillmere/src/element_widgets/local_lookup/local_lookup_single_widget.h"

namespace quillmere {

// "local_lookup": multiSelect picks the multiple view, else the single view.
class LocalLookupBuilder final
    : public SingleOrMultipleBuilderOf<LocalLookupBuilder, LocalLookupPropertyFactory,
                                       LocalLookupProperty, LocalLookupSingleWidget,
                                       LocalLookupMultiWidget, &LocalLookupProperty::multiSelect> {
public:
    using SingleOrMultipleBuilderOf::SingleOrMultipleBuilderOf;
};

}  // namespace quillmere
