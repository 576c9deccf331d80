#pragma once

#include <QCoroTask>
#include <cstdint>
#include <memory>

#include "core/presentation/widgets/figma/i_action_button.h"

namespace tarnwell {

class FormActionCubit;
class IDetailsWidget;
class SplitScreenCubit;
class WindowWidget;
struct FormGeneratedSuccessState;

// "Capture" on the job page of the job list's split screen: opens the job's forms afresh in
// panel three and shows panels two and three side by side; the job page may not act until the
// forms page closes again.
class ActiveSplittableScreenCaptureButton final : public IActionButton {
    Q_OBJECT
public:
    static inline const QString kLabel = QStringLiteral("Capture");
    static inline const QString kIcon = QStringLiteral("assets/icons/job/job_capture_icon.svg");

    ActiveSplittableScreenCaptureButton(std::shared_ptr<WindowWidget> windowWidgetForUpdate,
                                        std::shared_ptr<IDetailsWidget> panelTwoWidget,
                                        std::shared_ptr<IDetailsWidget> panelThreeWidget,
                                        std::int64_t jobId);

    const std::shared_ptr<WindowWidget>& windowWidgetForUpdate() const {
        return windowWidgetForUpdate_;
    }
    const std::shared_ptr<IDetailsWidget>& panelTwoWidget() const { return panelTwoWidget_; }
    const std::shared_ptr<IDetailsWidget>& panelThreeWidget() const { return panelThreeWidget_; }
    std::int64_t jobId() const { return jobId_; }
    // A new button with the same fields; the split screen never copies its job page.
    IActionButton* clone() const override;

    void press();

    // Closes the forms page in panel three through the home screen, and when it closed, the
    // list back beside the job page, which may act again.
    [[nodiscard]] static QCoro::Task<void> closeSplitFormsPage(
        std::weak_ptr<WindowWidget> windowWidgetForUpdate,
        std::weak_ptr<IDetailsWidget> panelTwoWidget,
        std::weak_ptr<IDetailsWidget> panelThreeWidget, QWidget* pressed);

protected:
    bool event(QEvent* event) override;

private:
    ActiveSplittableScreenCaptureButton(std::shared_ptr<WindowWidget> windowWidgetForUpdate,
                                        std::shared_ptr<IDetailsWidget> panelTwoWidget,
                                        std::shared_ptr<IDetailsWidget> panelThreeWidget,
                                        std::int64_t jobId, std::optional<QString> viewKey);

    void reactTo(const FormActionCubit& formActions);
    void openFormsPage(const FormGeneratedSuccessState& generated);

    std::shared_ptr<WindowWidget> windowWidgetForUpdate_;
    std::shared_ptr<IDetailsWidget> panelTwoWidget_;
    std::shared_ptr<IDetailsWidget> panelThreeWidget_;
    std::int64_t jobId_;
    // Looked up once the button is in place.
    std::shared_ptr<FormActionCubit> formActions_;
    std::shared_ptr<SplitScreenCubit> splitScreen_;
};

}  // namespace tarnwell
