#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "quillmere/src/core/i_camera_service.h"
#include "quillmere/src/custom_widgets/media/camera_zoom.h"
#include "quillmere/src/custom_widgets/media/exif_orientation.h"
#include "quillmere/src/registry/registry_field.h"
#include "quillmere/src/reusable_widgets/i_hosted_page.h"

namespace quillmere {

class BoolNotifier;
class CameraAction;
class CameraController;
class ClosingOverlay;
class FlashController;
class ZoomController;
struct EngineTheme;

// The full-window camera of a photo question: the live preview behind the top bar, the flash
// toggle, the zoom area and the shutter panel, which appends each photo to the question's
// answer. Closing waits, under an overlay, until every photo being saved is in its answer.
class TakePhotoScreen final : public QWidget, public IHostedPage {
    Q_OBJECT

public:
    TakePhotoScreen(RegistryField field, std::shared_ptr<const EngineTheme> theme,
                    QWidget* parent = nullptr);
    ~TakePhotoScreen() override;

    // (Re)opens the camera: the selected one, else the first or (switched) the second. Gives the
    // camera open afterwards, none when there is none.
    [[nodiscard]] QCoro::Task<std::shared_ptr<CameraController>> setCamera(
        std::optional<CameraInfo> selectedCamera = std::nullopt);

    [[nodiscard]] QCoro::Task<bool> didPopRoute() override;
    void applicationStateChanged(Qt::ApplicationState state);
    // The close icon: the overlay, then the page closes once the saves are done.
    void pressClose();

    const std::shared_ptr<CameraController>& controller() const { return controller_; }
    const std::vector<CameraInfo>& cameras() const { return cameras_; }
    CameraAction* cameraAction() const { return action_; }
    // Null until the flash step after a set-up has finished.
    FlashController* flashController() const;
    bool isClosing() const { return closing_; }
    bool isSettingUp() const { return settingUp_; }
    QWidget* preview() const { return preview_; }
    QWidget* bar() const { return bar_; }
    DeviceOrientation deviceOrientation() const { return deviceOrientation_; }
    // An accelerometer reading, in the device's axes.
    void accelerometerEvent(double x, double y);

signals:
    // After each set-up, with or without a camera.
    void cameraSet();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] static QCoro::Task<std::shared_ptr<CameraController>> runSetCamera(
        QPointer<TakePhotoScreen> self, std::optional<CameraInfo> selectedCamera);
    [[nodiscard]] static QCoro::Task<void> openCamera(QPointer<TakePhotoScreen> self,
                                                      std::optional<CameraInfo> selectedCamera);
    [[nodiscard]] static QCoro::Task<void> applyFlash(QPointer<TakePhotoScreen> self, int step);
    [[nodiscard]] static QCoro::Task<void> closeWhenSaved(QPointer<TakePhotoScreen> self);
    [[nodiscard]] static QCoro::Task<void> dropCamera(std::shared_ptr<CameraController> camera);

    void switchChanged(bool switched);
    void flashChanged(bool on);
    void showController();
    void setClosing(bool closing);
    void layOut();

    RegistryField field_;
    std::shared_ptr<const EngineTheme> theme_;
    std::shared_ptr<ICameraService> service_;
    std::shared_ptr<CameraController> controller_;
    std::vector<CameraInfo> cameras_;
    std::optional<CameraInfo> savedCamera_;
    bool closing_ = false;
    bool settingUp_ = false;
    // A set-up asked for while one runs: it runs next, with its selection.
    bool setUpAgain_ = false;
    std::optional<CameraInfo> nextSelection_;
    bool switchState_;
    CameraFlashMode flashMode_;
    CameraZoom zoom_ = CameraZoom::normal;
    DeviceOrientation deviceOrientation_ = DeviceOrientation::portraitUp;
    int flashStep_ = 0;

    BoolNotifier* flashOn_;
    BoolNotifier* cameraSwitch_;
    QWidget* preview_ = nullptr;
    QWidget* flashSlot_;
    FlashController* flash_;
    ZoomController* zoomArea_;
    CameraAction* action_;
    ClosingOverlay* overlay_;
    QWidget* bar_ = nullptr;
};

}  // namespace quillmere
