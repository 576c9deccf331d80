#pragma once

#include <chrono>
#include <cstdint>

#include "core/presentation/widgets/figma/i_action_button.h"

namespace tarnwell {

// "Jobs" on a job page opened from the map: switches to the job list and, a moment later,
// selects the job there, which opens its page over the list.
class ActiveJobListActionButton final : public IActionButton {
    Q_OBJECT
public:
    static inline const QString kLabel = QStringLiteral("Jobs");
    static inline const QString kIcon = QStringLiteral("assets/icons/job/job_list_icon.svg");
    static inline const QString kScreenName = QStringLiteral("Map");
    static inline const QString kEvent = QStringLiteral("view_jobOnJobList");
    static constexpr std::chrono::milliseconds kSelectionDelay{300};

    explicit ActiveJobListActionButton(std::int64_t jobId);

    std::int64_t jobId() const { return jobId_; }
    IActionButton* clone() const override;

    void press();

private:
    ActiveJobListActionButton(std::int64_t jobId, std::optional<QString> viewKey);

    std::int64_t jobId_;
};

}  // namespace tarnwell
