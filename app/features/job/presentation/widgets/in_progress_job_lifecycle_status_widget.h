#pragma once

#include "core/presentation/widgets/figma/status_pill.h"

namespace tarnwell {

// The badge of a job in progress, on the fill it is made with.
class InProgressJobLifecycleStatusWidget final : public StatusPill {
    Q_OBJECT
public:
    // The accent at an alpha of 25 of 255.
    static QColor defaultFillColor();

    explicit InProgressJobLifecycleStatusWidget(QColor fillColor = defaultFillColor(),
                                                QWidget* parent = nullptr);
};

}  // namespace tarnwell
