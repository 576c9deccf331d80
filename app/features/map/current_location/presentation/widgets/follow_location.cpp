/*
 * Draws a map's follow button from the state it was last built from and turns presses into calls
 * on the shared state holder. A press does not change the icon itself: the holder emits,
 * stateChanged filters, and build stores the state and picks the icon.
 */
#include "follow_location.h"

#include <QPainter>

#include "core/presentation/utils/log_event_in_background.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"

namespace tarnwell {

namespace {

bool rebuildsOn(const LocationState& state) {
    return state.kind() == LocationState::Kind::follow
           || state.kind() == LocationState::Kind::unfollow;
}

}  // namespace

FollowLocation::FollowLocation(std::shared_ptr<LocationCubit> locationCubit, QWidget* parent)
    : RoundMapButton(parent), locationCubit_(std::move(locationCubit)) {
    setObjectName(QStringLiteral("followLocationButton"));
    setAccessibleName(QStringLiteral("Follow my location"));
    connect(this, &QAbstractButton::clicked, this, &FollowLocation::pressed);
    connect(locationCubit_.get(), &StateHolderBase::stateChanged, this,
            &FollowLocation::stateChanged);
    // The first build skips the filter, so a holder still at "Init" shows the location-on icon.
    build(locationCubit_->state());
}

const QString& FollowLocation::iconKey() const {
    return builtFrom_.kind() == LocationState::Kind::unfollow ? kLocationOffIcon : kLocationOnIcon;
}

void FollowLocation::stateChanged() {
    if (rebuildsOn(locationCubit_->state())) {
        build(locationCubit_->state());
    }
}

void FollowLocation::build(const LocationState& state) {
    builtFrom_ = state;
    showIcon(iconKey());
}

void FollowLocation::pressed() {
    // Tests the state on display, not the holder's current one: after unfollow and then a centre
    // state, the button still shows location off and a press still follows.
    if (builtFrom_.kind() == LocationState::Kind::unfollow) {
        locationCubit_->followUserLocation();
    }
    logEventInBackground(kEvent, Json{{"map_element_type", "follow user location button"}});
}

// Without the drawings: their ring and dot, struck through while not following.
void FollowLocation::paintStandIn(QPainter& painter, const QRectF& box) const {
    const QPointF centre = box.center();
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // With a pen 2 wide, radius 7 covers 6 to 8 from the centre, which leaves a gap around the dot
    // of radius 3.
    painter.drawEllipse(centre, 7, 7);
    if (builtFrom_.kind() == LocationState::Kind::unfollow) {
        // The stroke runs corner to corner, inset by 3.5: in a 24 by 24 box at the origin, from
        // (3.5, 3.5) to (20.5, 20.5). It replaces the dot.
        painter.drawLine(box.topLeft() + QPointF(3.5, 3.5), box.bottomRight() - QPointF(3.5, 3.5));
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 3, 3);
}

}  // namespace tarnwell
