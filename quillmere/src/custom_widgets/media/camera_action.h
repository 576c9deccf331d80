#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "quillmere/src/core/position.h"
#include "quillmere/src/custom_widgets/media/exif_orientation.h"
#include "quillmere/src/models/photo_item.h"
#include "quillmere/src/models/video_item.h"
#include "quillmere/src/registry/registry_field.h"

class QBoxLayout;

namespace quillmere {

class BoolNotifier;
class CameraController;
class CaptureThumbnail;
class PendingSaveList;
class RoundIconButton;
class ShutterButton;
struct EngineTheme;

// The shutter panel of the camera screens: the last capture's thumbnail, the shutter (or the
// record and stop button) and the camera switch. Each capture is saved off the UI thread, then
// appended to the question's answer list; a capture starts only once the one before is saved.
class CameraAction final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kColumnWidth = 72;
    static constexpr int kColumnHeight = 220;
    static constexpr int kBarHeight = 120;
    static constexpr int kSwitchSide = 44;

    struct Inputs {
        std::shared_ptr<CameraController> cameraController;
        RegistryField registryField;
        BoolNotifier* cameraSwitchNotifier = nullptr;
        PendingSaveList* saveFeatures = nullptr;
        bool isVideo = false;
        BoolNotifier* recordingNotifier = nullptr;
    };

    CameraAction(Inputs inputs, std::shared_ptr<const EngineTheme> theme,
                 QWidget* parent = nullptr);
    ~CameraAction() override;

    // The screen's camera after each set-up; none while it has none.
    void setCameraController(std::shared_ptr<CameraController> controller);
    // A column 72 wide beside a wide body, else a bar across the bottom.
    void setWide(bool wide);
    bool isWide() const { return wide_; }

    void pressShutter();
    void pressSwitch();

    bool isBusy() const { return isBusy_; }
    bool isRecording() const { return recoding_; }
    bool isSwitched() const { return isSwitched_; }
    const std::optional<PhotoItem>& lastPhoto() const { return lastPhoto_; }
    const std::optional<VideoItem>& lastVideo() const { return lastVideo_; }
    const std::optional<Position>& lastPosition() const { return lastPosition_; }

    ShutterButton* shutter() const { return shutter_; }
    RoundIconButton* switchButton() const { return switchButton_; }
    CaptureThumbnail* thumbnail() const { return thumbnail_; }

    // The application's state, as Qt gives it.
    void applicationStateChanged(Qt::ApplicationState state);

signals:
    void busyChanged(bool busy);

private:
    struct Capture;

    void initlizeEventSubscriptions();
    void cancelSubscriptions();
    void setBusy(bool busy);
    void layOut();
    void showRecording();
    void showErrorDialog(const QString& failure);
    Capture captureInputs() const;

    [[nodiscard]] static QCoro::Task<void> takePhotoButton(QPointer<CameraAction> self);
    [[nodiscard]] static QCoro::Task<void> takeVideoButton(QPointer<CameraAction> self);
    [[nodiscard]] static QCoro::Task<void> startRecording(QPointer<CameraAction> self,
                                                          std::shared_ptr<CameraController> camera);
    [[nodiscard]] static QCoro::Task<void> stopAndSaveRecording(
        QPointer<CameraAction> self, std::shared_ptr<CameraController> camera);
    [[nodiscard]] static QCoro::Task<void> readLastPosition(QPointer<CameraAction> self,
                                                            int subscription);
    [[nodiscard]] static QCoro::Task<void> showThumbnail(QPointer<CameraAction> self,
                                                         int generation);

    Inputs inputs_;
    std::shared_ptr<const EngineTheme> theme_;
    bool recoding_ = false;
    bool isBusy_ = false;
    std::optional<PhotoItem> lastPhoto_;
    std::optional<VideoItem> lastVideo_;
    std::optional<QString> videoStill_;
    std::optional<Position> lastPosition_;
    std::optional<double> heading_;
    DeviceOrientation deviceOrientation_ = DeviceOrientation::portraitUp;
    bool isSwitched_ = false;
    bool wide_ = false;
    // Counts the subscriptions and the thumbnails asked for, so that a late answer is dropped.
    int subscription_ = 0;
    int thumbnailGeneration_ = 0;

    CaptureThumbnail* thumbnail_;
    ShutterButton* shutter_;
    RoundIconButton* switchButton_;
    QBoxLayout* box_ = nullptr;
};

}  // namespace quillmere
