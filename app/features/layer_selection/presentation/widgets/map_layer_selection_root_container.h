#pragma once

#include "core/presentation/widgets/root_container/root_container_of.h"
#include "features/layer_selection/data/models/layer_selection_model.h"

namespace tarnwell {

// The layer panel's page, "Layer Library", over the user's layers as given at opening: the
// basemap entry and one row per layer. It has no action buttons.
class MapLayerSelectionRootContainer final : public RootContainerOf<LayerSelections> {
public:
    static inline const QString kTitle = QStringLiteral("Layer Library");

    using RootContainerOf::RootContainerOf;

    DrawerTitle* buildTitle() const override;
    // A ListDetailsContainer of a MapLayerSelectionListSection on the page's layers.
    IDetailsContainer* buildDetailsContainer(QWidget* context) override;
    void addActionButtons(QWidget* context, std::shared_ptr<IDetailsWidget> host,
                          std::shared_ptr<IDetailsWidget> hostForUpdate) override;
    // Over copies of the layers.
    std::shared_ptr<RootContainer> clone() const override;
    // Over the same layers, closing that host for this page's type.
    std::shared_ptr<RootContainer> createRotatedWindowRootContainer(
        QWidget* context, std::shared_ptr<WindowWidget> window) override;
    std::shared_ptr<RootContainer> createRotatedDrawerRootContainer(
        QWidget* context, std::shared_ptr<IDetailsWidget> drawer) override;

private:
    std::shared_ptr<RootContainer> rotatedPage(QWidget* context,
                                               std::shared_ptr<IDetailsWidget> host) const;
};

}  // namespace tarnwell
