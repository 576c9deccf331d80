#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/presentation/widgets/dialogs/alert_dialog.h"
#include "features/adhoc_job/domain/models/adhoc_job_creation_method.h"
#include "mapview/lat_lng.h"
#include "quillmere/src/enums/geometry_type.h"

class QFrame;
class QPushButton;

namespace quillmere {
class CustomIconButton;
class GeometryEditor;
class GeometryEditorLayers;
class GoToMyLocationButton;
class IGeolocation;
class IPermissions;
class ProgressRing;
struct EngineTheme;
}  // namespace quillmere

namespace tarnwell::mapview {
class AnimatedMapController;
class MapView;
class PositionSource;
struct MapEvent;
}  // namespace tarnwell::mapview

namespace tarnwell {

class AdhocJobParameterNotifier;
class CreateAdhocJobCubit;
class IDelay;
class IPropertySelector;

// The full-screen map on which the location of a new adhoc job is pinned: one point of a
// geometry editor, under a bar with "Cancel", undo, redo, delete and "Done". Every way out goes
// to the home screen and, 100 ms later, hands the flow back to the adhoc job state holder so the
// map's listener opens the "New Job" modal again; only "Done" stores the pin first.
//
// It waits for the device's last known position before it shows the map. Once the permission
// and position requests have answered without any position, the map opens on the
// registration's stored position (else the default centre), so a device without location
// services can still pin a job.
class PinLocationScreen final : public QWidget {
    Q_OBJECT

public:
    static constexpr double kMinZoom = 1;
    static constexpr double kBarHeight = 72;
    static constexpr double kTabletBarHeight = 100;
    static constexpr int kSelectorTop = 12;
    static constexpr int kSelectorRight = 20;
    static constexpr int kSelectorGap = 8;
    static constexpr int kPinOptionSide = 56;
    static constexpr int kLocationButtonInset = 20;
    static constexpr std::chrono::milliseconds kResumeDelay{100};
    static constexpr std::chrono::milliseconds kCurrentPositionTimeLimit{10000};
    static inline const QString kPinOptionIcon =
        QStringLiteral("assets/icons/map/pin_option_disabled.svg");
    static inline const QString kDiscardTitle = QStringLiteral("Discard changes?");
    static inline const QString kDiscardText =
        QStringLiteral("Are you sure you want to discard changes?");
    static inline const QString kDiscard = QStringLiteral("Discard");

    // What the screen works with; each one left out is the application's.
    struct Collaborators {
        std::shared_ptr<AdhocJobParameterNotifier> notifier;
        // Re-selects the property of a job started from a property's panel.
        std::shared_ptr<IPropertySelector> properties;
        std::shared_ptr<quillmere::IGeolocation> geolocation;
        std::shared_ptr<quillmere::IPermissions> permissions;
        std::shared_ptr<IDelay> delay;
        // Goes to the home screen; the screen is usually freed on the way.
        std::function<void()> goHome;
    };

    explicit PinLocationScreen(Collaborators collaborators = {}, QWidget* parent = nullptr);
    ~PinLocationScreen() override;

    quillmere::GeometryEditor& geometryEditor() const { return *geometryEditor_; }
    const std::vector<quillmere::GeometryType>& shapeOptions() const { return shapeOptions_; }
    const std::optional<mapview::LatLng>& currentPosition() const { return currentPosition_; }
    bool isMapReady() const { return isMapReady_; }
    bool mapShown() const { return mapView_ != nullptr; }
    // Whether the user changed anything, by the editor's history alone.
    bool hasChanges() const;

    mapview::MapView* mapView() const { return mapView_; }
    mapview::AnimatedMapController* controller() const { return controller_.get(); }
    quillmere::GeometryEditorLayers* layers() const { return layers_.get(); }
    quillmere::ProgressRing* progressIndicator() const { return progress_; }
    QWidget* appBar() const { return bar_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* doneButton() const { return done_; }
    quillmere::CustomIconButton* undoButton() const { return undo_; }
    quillmere::CustomIconButton* redoButton() const { return redo_; }
    quillmere::CustomIconButton* deleteButton() const { return delete_; }
    QFrame* shapeSelector() const { return selector_; }
    quillmere::GoToMyLocationButton* locationButton() const { return locationButton_; }
    // The open "Discard changes?" question, if any.
    AlertDialog* discardDialog() const { return discardDialog_; }

    void clear();
    // The bar's "Cancel" and a back request: leaves at once when unchanged, else asks first.
    void checkIfChanges();
    // "Done": stores the pin and leaves.
    void save();
    // Asks for the device's current position and moves the camera there at the current zoom.
    [[nodiscard]] QCoro::Task<void> goToMyLocation();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Resume {
        std::shared_ptr<AdhocJobParameterNotifier> notifier;
        std::shared_ptr<IPropertySelector> properties;
        std::shared_ptr<IDelay> delay;
    };

    [[nodiscard]] static QCoro::Task<void> setUp(QPointer<PinLocationScreen> self,
                                                 std::shared_ptr<quillmere::IGeolocation> geo,
                                                 std::shared_ptr<quillmere::IPermissions> asked);
    [[nodiscard]] static QCoro::Task<void> askLastKnownPosition(
        QPointer<PinLocationScreen> self, std::shared_ptr<quillmere::IGeolocation> geo);
    [[nodiscard]] static QCoro::Task<void> askCurrentPosition(
        QPointer<PinLocationScreen> self, std::shared_ptr<quillmere::IGeolocation> geo);
    // After "Cancel" or "Discard": only what was taken before leaving.
    [[nodiscard]] static QCoro::Task<void> resumeWith(Resume resume,
                                                      std::shared_ptr<CreateAdhocJobCubit> creation,
                                                      AdhocJobCreationMethod method);
    // After "Done": the holder of the view tree the screen was shown in, while that still
    // exists.
    [[nodiscard]] static QCoro::Task<void> resumeAfterSave(Resume resume,
                                                           QPointer<QWidget> viewTree);
    static void reselectProperty(const Resume& resume);
    static std::optional<std::int64_t> storedErpInstanceId();

    void makeEditor();
    void positionAnswered(std::optional<mapview::LatLng> position);
    void lastKnownAnswered(std::optional<mapview::LatLng> position);
    void buildAppBar();
    void buildMap();
    void buildShapeSelector();
    void buildGoToMyLocationButton();
    void onMapEvent(const mapview::MapEvent& event);
    void onMapReady();
    void redraw();
    void placeOverlays();
    void leave(AdhocJobCreationMethod method);
    void askToDiscard();
    Resume resume() const;
    mapview::LatLng startPosition() const;
    bool isTablet() const;

    Collaborators collaborators_;
    std::shared_ptr<const quillmere::EngineTheme> theme_;
    std::shared_ptr<quillmere::GeometryEditor> geometryEditor_;
    std::vector<quillmere::GeometryType> shapeOptions_;
    std::optional<mapview::LatLng> currentPosition_;
    bool setUpAnswered_ = false;
    bool isMapReady_ = false;
    bool leaving_ = false;

    QWidget* barHolder_ = nullptr;
    QWidget* bar_ = nullptr;
    QWidget* body_ = nullptr;
    quillmere::ProgressRing* progress_ = nullptr;
    mapview::MapView* mapView_ = nullptr;
    std::unique_ptr<mapview::AnimatedMapController> controller_;
    std::unique_ptr<quillmere::GeometryEditorLayers> layers_;
    mapview::PositionSource* positionSource_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* done_ = nullptr;
    quillmere::CustomIconButton* undo_ = nullptr;
    quillmere::CustomIconButton* redo_ = nullptr;
    quillmere::CustomIconButton* delete_ = nullptr;
    QFrame* selector_ = nullptr;
    quillmere::GoToMyLocationButton* locationButton_ = nullptr;
    QPointer<AlertDialog> discardDialog_;
    // What the bar shows: undo, redo, delete, done enabled, and the device class.
    std::optional<std::array<bool, 5>> barState_;
};

}  // namespace tarnwell
