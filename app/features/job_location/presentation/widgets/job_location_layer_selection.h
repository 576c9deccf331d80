#pragma once

#include <QList>
#include <QPointer>
#include <memory>
#include <vector>

#include "core/domain/models/job_locations_model.h"
#include "core/presentation/widgets/map_overlay.h"
#include "features/job_location/presentation/utils/job_location_layer_list.h"

class QFrame;
class QScrollArea;
class QVBoxLayout;

namespace tarnwell {

class CircularIconButton;
class JobLocationLayerRow;
class JobLocationMapFilterCubit;
class LocationCubit;

// The layer panel of the full-screen job location map, over the map's top-right corner: a round
// button that opens and closes a card listing "Current Locations" and the days of the job's
// location history. Ticking or unticking a line hands the whole new list to the run's layer
// choice, which the map redraws from. The panel reads that choice when it is made and keeps
// none of its own; it starts closed.
class JobLocationLayerSelection : public MapOverlay {
    Q_OBJECT
public:
    static constexpr int kButtonSide = 48;
    static constexpr int kIconSide = 28;
    static constexpr int kCardWidth = 300;
    static constexpr int kEdge = 24;
    static constexpr int kGap = 8;
    static inline const QString kIcon =
        QStringLiteral("assets/icons/historical_location_dates.svg");
    static inline const QString kHistoricalLocationsEvent =
        QStringLiteral("view_jobMapHistoricalLocations");

    // Without a follow holder a row tap leaves follow mode alone.
    JobLocationLayerSelection(JobLocationsModel jobLocations,
                              std::shared_ptr<JobLocationMapFilterCubit> filter,
                              std::shared_ptr<LocationCubit> locationCubit, QWidget* parent);

    bool isOpen() const { return open_; }
    CircularIconButton* button() const { return button_; }
    QFrame* card() const { return card_; }
    // The lines shown now, in order; none while closed.
    QList<JobLocationLayerRow*> rowViews() const;
    const std::vector<JobLocationLayerList::Row>& rows() const { return rows_; }

    // What a press of the button does: flips the card.
    void toggleOpen();
    // What a tap on the line of that name does.
    void tapRow(const QString& layerName);

protected:
    void place() override;

private:
    void build();
    void clearRows();

    JobLocationsModel jobLocations_;
    std::shared_ptr<JobLocationMapFilterCubit> filter_;
    std::shared_ptr<LocationCubit> locationCubit_;
    bool open_ = false;
    CircularIconButton* button_;
    QFrame* card_;
    QScrollArea* scroll_;
    QVBoxLayout* rowLayout_;
    std::vector<JobLocationLayerList::Row> rows_;
    JobLocationLayerList::LayerSelection list_;
};

}  // namespace tarnwell
