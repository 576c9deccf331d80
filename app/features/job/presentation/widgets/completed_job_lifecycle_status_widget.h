#pragma once

#include "core/presentation/widgets/figma/status_pill.h"

namespace tarnwell {

// The badge of a completed job: the fill at half opacity.
class CompletedJobLifecycleStatusWidget final : public StatusPill {
    Q_OBJECT
public:
    explicit CompletedJobLifecycleStatusWidget(QWidget* parent = nullptr);
};

}  // namespace tarnwell
