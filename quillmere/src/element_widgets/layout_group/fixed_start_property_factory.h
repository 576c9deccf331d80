#pragma once

#include "quillmere/src/element_widgets/layout_group/layout_group_property_factory.h"

namespace quillmere {

// The layout group's entries for a kind whose start state is fixed, made into the kind's model.
template <typename Model, bool kStartExpanded>
class FixedStartPropertyFactory : public LayoutGroupPropertyFactory {
public:
    PropertyMap postProcess(PropertyMap map) const override {
        map = LayoutGroupPropertyFactory::postProcess(std::move(map));
        map[QStringLiteral("startExpanded")] = kStartExpanded;
        return map;
    }

    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override {
        return std::make_shared<const Model>(fromDynamic(args), args);
    }
};

}  // namespace quillmere
