#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "quillmere/src/core/i_camera_service.h"
#include "quillmere/src/custom_widgets/media/camera_zoom.h"
#include "quillmere/src/registry/registry_field.h"
#include "quillmere/src/reusable_widgets/i_hosted_page.h"

namespace quillmere {

class BoolNotifier;
class CameraAction;
class CameraController;
class StopWatchTimer;
class TimerWidget;
class ZoomController;
struct EngineTheme;

// The full-window camera of a video question: the preview below the top bar, the recording
// time and the shutter panel, which records and appends each video to the question's answer.
// It cannot be closed while recording, and closing waits for the videos being saved.
class TakeVideoScreen final : public QWidget, public IHostedPage {
    Q_OBJECT

public:
    static inline const QString kStopRecordingFirst =
        QStringLiteral("Please stop recording before closing.");

    TakeVideoScreen(RegistryField field, std::shared_ptr<const EngineTheme> theme,
                    QWidget* parent = nullptr);
    ~TakeVideoScreen() override;

    // Moves on to the next camera of the list (the first at the start); nothing while recording.
    [[nodiscard]] QCoro::Task<std::shared_ptr<CameraController>> setCamera();

    [[nodiscard]] QCoro::Task<bool> didPopRoute() override;
    bool mayPop() override;
    // The close icon.
    void pressClose();

    const std::shared_ptr<CameraController>& controller() const { return controller_; }
    const std::vector<CameraInfo>& cameras() const { return cameras_; }
    CameraAction* cameraAction() const { return action_; }
    BoolNotifier* recordingNotifier() const { return recording_; }
    const std::shared_ptr<StopWatchTimer>& stopwatch() const { return stopwatch_; }
    TimerWidget* timer() const { return timer_; }
    QWidget* preview() const { return preview_; }
    QWidget* bar() const { return bar_; }
    ZoomController* zoomArea() const { return zoomArea_; }
    bool isSettingUp() const { return settingUp_; }

signals:
    void cameraSet();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] static QCoro::Task<std::shared_ptr<CameraController>> runSetCamera(
        QPointer<TakeVideoScreen> self);
    [[nodiscard]] static QCoro::Task<void> openNextCamera(QPointer<TakeVideoScreen> self);
    [[nodiscard]] static QCoro::Task<void> closeWhenSaved(QPointer<TakeVideoScreen> self);

    void switchChanged(bool switched);
    void recordingChanged(bool recording);
    void showStopRecordingFirst();
    void showController();
    void layOut();

    RegistryField field_;
    std::shared_ptr<const EngineTheme> theme_;
    std::shared_ptr<ICameraService> service_;
    std::shared_ptr<CameraController> controller_;
    std::vector<CameraInfo> cameras_;
    bool switchState_;
    CameraFlashMode flashMode_;
    CameraZoom zoom_ = CameraZoom::normal;
    bool settingUp_ = false;
    bool setUpAgain_ = false;

    BoolNotifier* cameraSwitch_;
    BoolNotifier* recording_;
    std::shared_ptr<StopWatchTimer> stopwatch_;
    QWidget* preview_ = nullptr;
    QWidget* flashSlot_;
    ZoomController* zoomArea_;
    CameraAction* action_;
    TimerWidget* timer_;
    QWidget* bar_ = nullptr;
};

}  // namespace quillmere
