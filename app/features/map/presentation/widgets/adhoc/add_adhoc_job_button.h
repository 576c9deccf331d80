#pragma once

#include <QString>

#include "features/map/presentation/widgets/round_map_button.h"

namespace tarnwell {

// The map's round add-job button below the follow button: a plus on the theme's primary colour,
// always enabled. What a press does is the ad-hoc job flow's (IAdhocJobButtonHandler).
class AddAdhocJobButton : public RoundMapButton {
    Q_OBJECT

public:
    static inline const QString kIcon = QStringLiteral("assets/icons/map/add_adhoc_job_icon.svg");

    explicit AddAdhocJobButton(QWidget* parent = nullptr);

protected:
    void paintStandIn(QPainter& painter, const QRectF& box) const override;
};

}  // namespace tarnwell
