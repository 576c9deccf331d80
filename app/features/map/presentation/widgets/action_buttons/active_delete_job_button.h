#pragma once

#include <QCoroTask>
#include <chrono>
#include <cstdint>

#include "core/presentation/widgets/figma/i_action_button.h"

namespace tarnwell {

class IDetailsWidget;

// "Delete" on the page of a job made on the device: after the user confirms, removes the job
// with its forms and files, closes its page and reloads the job layer and the job list.
class ActiveDeleteJobButton final : public IActionButton {
    Q_OBJECT
public:
    static inline const QString kLabel = QStringLiteral("Delete");
    static inline const QString kIcon = QStringLiteral("assets/icons/delete.svg");
    static inline const QString kTitle = QStringLiteral("Delete Job");
    static inline const QString kQuestion =
        QStringLiteral("Are you sure you want to delete this job?");
    static inline const QString kOk = QStringLiteral("Ok");
    static inline const QString kCancel = QStringLiteral("Cancel");
    // Lets the page close before the list under it reloads.
    static constexpr std::chrono::milliseconds kJobListRefreshDelay{500};

    // The host is the drawer or window that shows the job's page; it outlives the button.
    ActiveDeleteJobButton(std::int64_t jobId, IDetailsWidget* detailsWidget);

    std::int64_t jobId() const { return jobId_; }
    IDetailsWidget* detailsWidget() const { return detailsWidget_; }
    IActionButton* clone() const override;

    // Asks, deletes and tidies up; completes when all that is done or the user said no.
    [[nodiscard]] QCoro::Task<void> press();

private:
    ActiveDeleteJobButton(std::int64_t jobId, IDetailsWidget* detailsWidget,
                          std::optional<QString> viewKey);

    [[nodiscard]] QCoro::Task<bool> confirm();
    void closeJobPage();

    std::int64_t jobId_;
    IDetailsWidget* detailsWidget_;
};

}  // namespace tarnwell
