#pragma once

#include <chrono>
#include <cstdint>

#include "core/presentation/widgets/figma/i_action_button.h"

namespace tarnwell {

// "Map" on a job page opened from the job list: switches to the map, turns the job layer on
// when it is off and, a moment later, selects the job there, which opens its page on the map.
class ActiveMapActionButton final : public IActionButton {
    Q_OBJECT
public:
    static inline const QString kLabel = QStringLiteral("Map");
    static inline const QString kIcon = QStringLiteral("assets/icons/job/job_location_icon.svg");
    static inline const QString kScreenName = QStringLiteral("Job List");
    static inline const QString kEvent = QStringLiteral("view_jobOnMap");
    // Lets the map tab come up before the camera moves to the job.
    static constexpr std::chrono::milliseconds kSelectionDelay{300};

    explicit ActiveMapActionButton(std::int64_t jobId);

    std::int64_t jobId() const { return jobId_; }
    IActionButton* clone() const override;

    void press();

private:
    ActiveMapActionButton(std::int64_t jobId, std::optional<QString> viewKey);

    std::int64_t jobId_;
};

}  // namespace tarnwell
