#pragma once

#include <QFrame>
#include <QList>
#include <functional>

#include "core/domain/models/job_locations_model.h"
#include "features/job_location/presentation/cubit/job_location_map_filter_state.h"
#include "features/job_location/presentation/utils/tappable_location.h"

class QAbstractButton;

namespace tarnwell {

// The card that lists the locations a tap on the full-screen job location map hit, one line
// each in the tap's order, laid at the tap and kept inside the application's view. Tapping a
// line chooses that location.
class LocationChooser : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 150;
    static constexpr double kFontSize = 10;
    static constexpr double kTabletPortraitFontSize = 12;

    using OnChosen = std::function<void(const TappableLocation& location)>;

    // The lines' texts are made now, from the layer choice of this moment.
    LocationChooser(TappableLocations locations, QPointF tap, const JobLocationsModel& jobLocations,
                    const JobLocationMapFilterState::LayerSelection& choice, OnChosen onChosen,
                    QWidget* parent);

    // The card's top-left corner for a tap in a view of that size: at the tap, moved left and
    // up by the card's size where it would stick out, never at a negative position.
    static QPoint placement(QPointF tap, QSize view);

    const TappableLocations& locations() const { return locations_; }
    QList<QAbstractButton*> entries() const { return entries_; }

private:
    QAbstractButton* makeEntry(const QString& text, const TappableLocation& location);

    TappableLocations locations_;
    OnChosen onChosen_;
    QList<QAbstractButton*> entries_;
};

}  // namespace tarnwell
