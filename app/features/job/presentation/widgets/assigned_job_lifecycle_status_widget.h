#pragma once

#include "core/presentation/widgets/figma/status_pill.h"

namespace tarnwell {

// The badge of an assigned job.
class AssignedJobLifecycleStatusWidget final : public StatusPill {
    Q_OBJECT
public:
    explicit AssignedJobLifecycleStatusWidget(QWidget* parent = nullptr);
};

}  // namespace tarnwell
