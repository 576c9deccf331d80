#pragma once

#include <QString>
#include <memory>

#include "features/map/current_location/presentation/cubit/location_state.h"
#include "features/map/presentation/widgets/round_map_button.h"

namespace tarnwell {

class LocationCubit;

// The round follow button of a map, in the theme's primary colour: location off while the map
// does not follow the device, location on otherwise. Its face and what a press does follow only
// the follow and unfollow states, and the state it first showed. A press follows from the
// unfollow state only, and always logs "track_currentLocation".
class FollowLocation : public RoundMapButton {
    Q_OBJECT
public:
    static inline const QString kLocationOnIcon = QStringLiteral("assets/icons/location_on.svg");
    static inline const QString kLocationOffIcon = QStringLiteral("assets/icons/location_off.svg");
    static inline const QString kEvent = QStringLiteral("track_currentLocation");

    // The holder is that of the map the button sits on; it must not be null.
    explicit FollowLocation(std::shared_ptr<LocationCubit> locationCubit,
                            QWidget* parent = nullptr);

    // The state the button was last built from, and the key of the icon it shows.
    const LocationState& builtFrom() const { return builtFrom_; }
    const QString& iconKey() const;

protected:
    void paintStandIn(QPainter& painter, const QRectF& box) const override;

private:
    void stateChanged();
    void build(const LocationState& state);
    void pressed();

    std::shared_ptr<LocationCubit> locationCubit_;
    LocationState builtFrom_;
};

}  // namespace tarnwell
