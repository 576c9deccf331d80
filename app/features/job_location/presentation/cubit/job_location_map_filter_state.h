#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "features/job_location/domain/models/job_location_layer_selection_model.h"

namespace tarnwell {

// The layer choice of the job location maps: "Init" (no choice yet), "Layer Selection Changed"
// or "Layer Selection". An empty list means no choice has been made.
class JobLocationMapFilterState {
public:
    using LayerSelection = std::vector<std::shared_ptr<const JobLocationLayerSelectionModel>>;

    explicit JobLocationMapFilterState(QString text = QStringLiteral("Init"),
                                       LayerSelection layerSelection = {})
        : text_(std::move(text)), layerSelection_(std::move(layerSelection)) {}

    const QString& text() const { return text_; }
    const LayerSelection& layerSelection() const { return layerSelection_; }

    // By text and by the entries themselves, pairwise (entries compare by identity).
    bool operator==(const JobLocationMapFilterState&) const = default;

private:
    QString text_;
    LayerSelection layerSelection_;
};

}  // namespace tarnwell
