#pragma once

#include <QCoroTask>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "features/property/presentation/cubit/property_state.h"
#include "mapview/map_layer.h"
#include "mapview/polygon_layer.h"

namespace tarnwell {

class IDetailsWidget;
class IMapDetailsPageFactory;
class LocationCubit;
class MapDetailsStateNotifier;
class PropertyCubit;
class PropertyDetailsWidgetStateManager;
class PropertyLayerVisibilityNotifier;
struct PropertyLayerViewModel;

namespace mapview {
class AnimatedMapController;
class MapView;
}  // namespace mapview

// The main map's property outlines: every property of the view model, each ring set a polygon
// with its holes, outlined in amber and the selected one filled. Nothing is drawn while the
// property layer is hidden. Owns no state: the properties and selection are the view model's.
//
// At every camera change it shows or hides the layer by the zoom (once the frame is done, never
// while drawing), while the user has the Property layer switched on. A selection moves the
// camera to the property and opens its page; a tap that found nothing while a property is
// selected brings the camera back and collapses the drawer; a deselection closes the page.
class PropertyLayerWidget : public mapview::MapLayer {
    Q_OBJECT

public:
    static constexpr QRgb kOutlineColour = 0xFFFFC90B;
    static constexpr int kSelectedFillAlpha = 102;
    static constexpr double kOutlineWidth = 1.0;
    // The zoom while neither the map nor the stored preference has one.
    static constexpr double kFallbackZoom = 16;

    // Whether the user may start an adhoc job here.
    using AdhocJobPermission = std::function<QCoro::Task<bool>()>;

    struct Collaborators {
        std::shared_ptr<PropertyCubit> propertyCubit;
        std::shared_ptr<LocationCubit> locationCubit;
        // The locator's when left out.
        std::shared_ptr<MapDetailsStateNotifier> mapState;
        // The registered IFormService's answer when left out.
        AdhocJobPermission canCreateAdhocJob;
        std::shared_ptr<IMapDetailsPageFactory> pages;
    };

    // The controller is the map screen's and may go first; the holders may not be null.
    PropertyLayerWidget(std::shared_ptr<IDetailsWidget> detailsWidget,
                        mapview::AnimatedMapController* mapController,
                        std::shared_ptr<PropertyLayerViewModel> viewModel,
                        Collaborators collaborators, QObject* parent = nullptr);
    ~PropertyLayerWidget() override;

    const std::shared_ptr<IDetailsWidget>& detailsWidget() const { return detailsWidget_; }
    void setDetailsWidget(std::shared_ptr<IDetailsWidget> detailsWidget);

    const mapview::PolygonLayer& polygonLayer() const { return polygons_; }
    // The zoom the zoom rule works with now.
    double currentZoom() const;

    void paint(QPainter& painter, const mapview::MapCamera& camera) override;
    void devicePixelRatioChanged(qreal ratio) override;

private:
    void redraw();
    void applyZoomRule();
    void propertyStateChanged();
    void react(const PropertyState& state);
    void reactWithoutSelection();
    void openPage(PropertyModel property, bool canCreateAdhocJob);
    mapview::MapView* context() const;

    std::shared_ptr<IDetailsWidget> detailsWidget_;
    QPointer<mapview::AnimatedMapController> mapController_;
    std::shared_ptr<PropertyLayerViewModel> viewModel_;
    std::shared_ptr<PropertyCubit> propertyCubit_;
    std::shared_ptr<LocationCubit> locationCubit_;
    std::shared_ptr<MapDetailsStateNotifier> mapState_;
    AdhocJobPermission canCreateAdhocJob_;
    std::shared_ptr<IMapDetailsPageFactory> pages_;
    std::shared_ptr<PropertyLayerVisibilityNotifier> visibility_;
    std::shared_ptr<PropertyDetailsWidgetStateManager> detailsState_;
    // The last state that passed the draw condition.
    PropertyState drawnState_;
    mapview::PolygonLayer polygons_;
};

}  // namespace tarnwell
