#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "quillmere/src/core/position.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/enums/geometry_type.h"
#include "quillmere/src/enums/plotter_option.h"
#include "quillmere/src/models/map_item.h"
#include "quillmere/src/registry/registry_field.h"
#include "quillmere/src/reusable_widgets/i_hosted_page.h"

class QAbstractButton;
class QFrame;
class QPushButton;

namespace tarnwell::mapview {
class AnimatedMapController;
class MapView;
struct MapEvent;
}  // namespace tarnwell::mapview

namespace quillmere {

class CapturePositionSource;
class CustomIconButton;
class GeometryEditor;
class GeometryEditorLayers;
class GeometrySelectionButton;
class GoToMyLocationButton;
class IGeolocation;
class IPermissions;
class ProgressRing;

// The full-screen page on which the user draws a map question's answer: the base map with the
// current location, the drawn geometry of a geometry editor, a shape selector and a location
// button, under a bar with "Cancel", undo, redo, delete and "Done". "Done" writes the answer as
// the JSON text of a GeoJSON Feature into the value store and closes with the MapItem; "Cancel"
// and the back request close without saving, after "Discard changes?" when anything changed.
//
// It waits for a position before it shows the map: the last known one, else the current one
// (within kCurrentPositionTimeLimit), else the stored answer's positions, else the whole world
// at zoom 1. A stored answer that does not read opens the page empty.
class CaptureMapScreen final : public QWidget, public IHostedPage {
    Q_OBJECT

public:
    static constexpr double kStartZoom = 16;
    static constexpr double kPositionZoom = 18;
    static constexpr double kMinZoom = 1;
    static constexpr double kFitPadding = 32;
    static constexpr double kWorldZoom = 1;
    static constexpr std::chrono::milliseconds kCurrentPositionTimeLimit{10000};
    static constexpr int kSelectorTop = 12;
    static constexpr int kSelectorRight = 20;
    static constexpr int kLocationButtonInset = 20;
    static inline const QString kDiscardTitle = QStringLiteral("Discard changes?");
    static inline const QString kDiscardText =
        QStringLiteral("Are you sure you want to discard changes?");

    CaptureMapScreen(RegistryField registryField, PlotterOption plotPoint, PlotterOption plotLine,
                     PlotterOption plotPolygon, ElementContext context, QWidget* parent = nullptr);
    ~CaptureMapScreen() override;

    // The offered kinds, in the order points, lines, polygons.
    static std::vector<GeometryType> offeredKinds(PlotterOption plotPoint, PlotterOption plotLine,
                                                  PlotterOption plotPolygon);
    // The first offered kind (multipoint without any) unless two or more are offered with
    // polygons among them: then multipolygon.
    static GeometryType startingMode(const std::vector<GeometryType>& kinds);

    const std::optional<MapItem>& mapItem() const { return mapItem_; }
    GeometryEditor& geometryEditor() const { return *geometryEditor_; }
    const std::vector<GeometryType>& geometryTypes() const { return geometryTypes_; }
    GeometryType selectedGeometryType() const { return selectedGeometryType_; }
    const std::optional<Position>& currentPosition() const { return currentPosition_; }
    bool mapReady() const { return mapReady_; }
    // Whether the map is shown (a position came, or a fallback was taken).
    bool mapShown() const { return mapView_ != nullptr; }

    tarnwell::mapview::MapView* mapView() const { return mapView_; }
    tarnwell::mapview::AnimatedMapController* controller() const { return controller_.get(); }
    GeometryEditorLayers* layers() const { return layers_.get(); }
    CapturePositionSource* positionSource() const { return positionSource_; }
    ProgressRing* progressIndicator() const { return progress_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* doneButton() const { return done_; }
    CustomIconButton* undoButton() const { return undo_; }
    CustomIconButton* redoButton() const { return redo_; }
    CustomIconButton* deleteButton() const { return delete_; }
    QFrame* shapeSelector() const { return selector_; }
    const std::vector<GeometrySelectionButton*>& selectionButtons() const { return kindButtons_; }
    GoToMyLocationButton* locationButton() const { return locationButton_; }

    // Closes at once without changes, else asks first.
    [[nodiscard]] QCoro::Task<void> checkIfChanges();
    void clear();
    void save();
    // The editor of the kind's button in place of this one.
    void selectKind(GeometryType kind);
    // Asks for the device's current position and moves the camera to it at the current zoom.
    [[nodiscard]] QCoro::Task<void> goToMyLocation();

    [[nodiscard]] QCoro::Task<bool> didPopRoute() override;
    bool mayPop() override { return false; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] static QCoro::Task<void> locate(QPointer<CaptureMapScreen> self,
                                                  std::shared_ptr<IGeolocation> geolocation,
                                                  std::shared_ptr<IPermissions> permissions);
    [[nodiscard]] static QCoro::Task<void> askCurrentPosition(QPointer<CaptureMapScreen> self,
                                                              std::shared_ptr<IGeolocation> geo);
    [[nodiscard]] static QCoro::Task<void> leaveOrAsk(QPointer<CaptureMapScreen> self,
                                                      std::shared_ptr<const EngineTheme> theme);

    void readAnswer();
    void makeEditor();
    void positionArrived(std::optional<Position> position);
    void buildAppBar();
    void buildMap();
    void buildShapeSelector();
    QWidget* buildGeometrySelectionButton(GeometryType kind);
    void buildGoToMyLocationButton();
    void onMapEvent(const tarnwell::mapview::MapEvent& event);
    void onMapReady();
    void redraw();
    void placeOverlays();
    bool hasChanges() const;
    void close(std::optional<MapItem> result);
    bool isTablet() const;

    RegistryField registryField_;
    PlotterOption plotPoint_;
    PlotterOption plotLine_;
    PlotterOption plotPolygon_;
    ElementContext context_;
    std::shared_ptr<IGeolocation> geolocation_;

    std::optional<MapItem> mapItem_;
    std::shared_ptr<GeometryEditor> geometryEditor_;
    std::optional<Position> currentPosition_;
    std::vector<GeometryType> geometryTypes_;
    GeometryType selectedGeometryType_ = GeometryType::multipoint;
    bool mapReady_ = false;
    bool closing_ = false;

    QWidget* barHolder_ = nullptr;
    QWidget* bar_ = nullptr;
    QWidget* body_ = nullptr;
    ProgressRing* progress_ = nullptr;
    tarnwell::mapview::MapView* mapView_ = nullptr;
    std::unique_ptr<tarnwell::mapview::AnimatedMapController> controller_;
    std::unique_ptr<GeometryEditorLayers> layers_;
    CapturePositionSource* positionSource_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* done_ = nullptr;
    CustomIconButton* undo_ = nullptr;
    CustomIconButton* redo_ = nullptr;
    CustomIconButton* delete_ = nullptr;
    QFrame* selector_ = nullptr;
    std::vector<GeometrySelectionButton*> kindButtons_;
    GoToMyLocationButton* locationButton_ = nullptr;
    // What the bar shows: undo, redo, delete, done enabled.
    std::optional<std::array<bool, 4>> barState_;
};

}  // namespace quillmere
