#pragma once

#include <memory>

#include "core/presentation/widgets/map_overlay.h"
#include "features/layer_selection/data/models/layer_selection_model.h"

namespace tarnwell {

class IDetailsWidget;
class LayerSelectionCubit;
class MapLayerSelectionButton;

// The Layers button over a map, at the top right of its parent, whose size it follows: 24 from
// the right, 4 below the top on a phone and 8 on a tablet. Every "Data Ready" of the
// LayerSelectionCubit (the one given, else the root view's, found when first shown) opens the
// layer panel in the map's details host when the panel is not shown there, and closes it when
// it is: the panel's close button does the same.
class MapLayerSelection : public MapOverlay {
    Q_OBJECT

public:
    static constexpr int kSideInset = 24;
    static constexpr int kMobileTopInset = 4;
    static constexpr int kTabletTopInset = 8;

    MapLayerSelection(std::shared_ptr<IDetailsWidget> detailsWidget, QWidget* parent,
                      std::shared_ptr<LayerSelectionCubit> cubit = nullptr);

    MapLayerSelectionButton* button() const { return button_; }

    // Every details state manager inactive, then every side window closed (window host) or the
    // drawer closed.
    static void closeDetails(QWidget* context, const IDetailsWidget& detailsWidget);

protected:
    void place() override;
    void showEvent(QShowEvent* event) override;

private:
    void listenTo(std::shared_ptr<LayerSelectionCubit> cubit);
    void stateChanged();
    void openPanel(LayerSelections layers);

    std::shared_ptr<IDetailsWidget> detailsWidget_;
    std::shared_ptr<LayerSelectionCubit> cubit_;
    MapLayerSelectionButton* button_;
};

}  // namespace tarnwell
