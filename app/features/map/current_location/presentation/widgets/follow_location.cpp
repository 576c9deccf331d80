#include "follow_location.h"

#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QPainter>

#include "core/presentation/assets/app_assets.h"
#include "core/presentation/theme/app_theme.h"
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
    : QAbstractButton(parent), locationCubit_(std::move(locationCubit)) {
    setObjectName(QStringLiteral("followLocationButton"));
    setAccessibleName(QStringLiteral("Follow my location"));
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    // Raised: the theme's elevation as a soft shadow below the disc.
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 0x52));
    setGraphicsEffect(shadow);
    connect(this, &QAbstractButton::clicked, this, &FollowLocation::pressed);
    connect(locationCubit_.get(), &StateHolderBase::stateChanged, this,
            &FollowLocation::stateChanged);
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
    const QString file = AppAssets::path(iconKey());
    icon_ = QFile::exists(file) ? QIcon(file) : QIcon();
    update();
}

void FollowLocation::pressed() {
    if (builtFrom_.kind() == LocationState::Kind::unfollow) {
        locationCubit_->followUserLocation();
    }
    logEventInBackground(kEvent, Json{{"map_element_type", "follow user location button"}});
}

void FollowLocation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(getAppTheme(this).primaryColor);
    painter.drawEllipse(QRectF(rect()));
    const QRectF box((width() - kIconSide) / 2.0, (height() - kIconSide) / 2.0, kIconSide,
                     kIconSide);
    if (!icon_.isNull()) {
        icon_.paint(&painter, box.toRect());
        return;
    }
    paintStandIn(painter, box);
}

// Without the drawings: their ring and dot, struck through while not following.
void FollowLocation::paintStandIn(QPainter& painter, const QRectF& box) const {
    const QPointF centre = box.center();
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 7, 7);
    if (builtFrom_.kind() == LocationState::Kind::unfollow) {
        painter.drawLine(box.topLeft() + QPointF(3.5, 3.5), box.bottomRight() - QPointF(3.5, 3.5));
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, 3, 3);
}

}  // namespace tarnwell
