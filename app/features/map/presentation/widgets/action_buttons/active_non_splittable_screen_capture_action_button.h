#pragma once

#include <QCoroTask>
#include <QPointer>
#include <cstdint>
#include <memory>

#include "core/presentation/widgets/figma/i_action_button.h"

namespace tarnwell {

class DrawerWidget;
class FormActionCubit;
class IDetailsWidget;
struct FormGeneratedSuccessState;

// "Capture" on a job page alone in its host (the drawer, or the map's side window): opens the
// job's forms afresh and shows them as the forms page in the same host, the job page kept for
// the back button. While shown it answers the form actions' generation states.
class ActiveNonSplittableScreenCaptureActionButton final : public IActionButton {
    Q_OBJECT
public:
    static inline const QString kLabel = QStringLiteral("Capture");
    static inline const QString kIcon = QStringLiteral("assets/icons/job/job_capture_icon.svg");
    static inline const QString kEvent = QStringLiteral("open_form");

    // The host shows the job page; the drawer to update, when given, is the screen's record of
    // the drawer's page; the context is the one the job page was initialised with.
    ActiveNonSplittableScreenCaptureActionButton(
        std::shared_ptr<IDetailsWidget> detailsWidget,
        std::shared_ptr<DrawerWidget> detailsWidgetForUpdate, std::int64_t jobId, QWidget* context);

    const std::shared_ptr<IDetailsWidget>& detailsWidget() const { return detailsWidget_; }
    const std::shared_ptr<DrawerWidget>& detailsWidgetForUpdate() const {
        return detailsWidgetForUpdate_;
    }
    std::int64_t jobId() const { return jobId_; }
    QWidget* context() const { return context_; }
    // The same host, job and context; no drawer to update.
    IActionButton* clone() const override;

    // Runs to its end even when the button goes meanwhile.
    [[nodiscard]] QCoro::Task<void> press();

private:
    ActiveNonSplittableScreenCaptureActionButton(
        std::shared_ptr<IDetailsWidget> detailsWidget,
        std::shared_ptr<DrawerWidget> detailsWidgetForUpdate, std::int64_t jobId, QWidget* context,
        std::optional<QString> viewKey);

    void reactTo(const FormActionCubit& formActions);
    void openFormsPage(const FormGeneratedSuccessState& generated);

    std::shared_ptr<IDetailsWidget> detailsWidget_;
    std::shared_ptr<DrawerWidget> detailsWidgetForUpdate_;
    std::int64_t jobId_;
    QPointer<QWidget> context_;
};

}  // namespace tarnwell
