#pragma once

#include "core/presentation/widgets/figma/i_list_section.h"
#include "features/layer_selection/data/models/layer_selection_model.h"

namespace tarnwell {

// The layer list: the basemap entry, then one row per layer in the order given. Each row
// remembers its layer's selection, from the list given at every build; a tap asks for the
// opposite. Editable rows follow the layer holder's states (and, on "layerSelected", switch the
// job and property layers of the main map); the others never change.
class MapLayerSelectionListSection : public IListSection {
    Q_OBJECT
public:
    static inline const QString kChecked =
        QStringLiteral("assets/icons/checkbox_round_checked.svg");
    static inline const QString kUnchecked =
        QStringLiteral("assets/icons/checkbox_round_unchecked.svg");
    static inline const QString kCheckedDisabled =
        QStringLiteral("assets/icons/checkbox_round_checked_disabled.svg");
    static constexpr int kCheckboxSize = 18;

    explicit MapLayerSelectionListSection(LayerSelections layers, QWidget* parent = nullptr);

    const LayerSelections& layers() const { return layers_; }

    QList<QWidget*> buildItemList(QWidget* context) override;

private:
    LayerSelections layers_;
};

}  // namespace tarnwell
