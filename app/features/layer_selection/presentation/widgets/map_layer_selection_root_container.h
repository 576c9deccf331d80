#pragma once

#include "core/presentation/widgets/root_container/root_container_of.h"
#include "features/layer_selection/data/models/layer_selection_model.h"

namespace tarnwell {

// The layer panel's page, "Layer Library", over a copy of the user's layers: the basemap choice
// ("My Base Maps": Satellite, Street), then the layers in the order given, by name as plain
// text. It has no action buttons.
class MapLayerSelectionRootContainer final : public RootContainerOf<LayerSelections> {
public:
    static inline const QString kTitle = QStringLiteral("Layer Library");
    static inline const QString kBasemaps = QStringLiteral("My Base Maps");

    using RootContainerOf::RootContainerOf;

    DrawerTitle* buildTitle() const override;
    IDetailsContainer* buildDetailsContainer(QWidget* context) override;
    void addActionButtons(QWidget* context, std::shared_ptr<IDetailsWidget> host,
                          std::shared_ptr<IDetailsWidget> hostForUpdate) override;
    std::shared_ptr<RootContainer> clone() const override;
};

}  // namespace tarnwell
