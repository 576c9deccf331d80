/*
 * Hosts a map widget made by the factory found in the service locator and swaps it whenever the
 * actionable notifier reports a change. The constructor fixes the height, looks up both services
 * and builds the first map. Later rebuilds reuse the same selection holder, so it outlasts any
 * single map.
 */
#include "job_locations_map_box.h"

#include <QVBoxLayout>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "core/utils/service_locator.h"
#include "i_job_location_map_factory.h"

namespace tarnwell {

JobLocationsMapBox::JobLocationsMapBox(JobLocationsModel jobLocations, JobModel job,
                                       const QWidget* context, QWidget* parent)
    : QWidget(parent), jobLocations_(std::move(jobLocations)), job_(std::move(job)) {
    setObjectName(QStringLiteral("jobLocationsValueWidget"));
    // The height is worked out once from the context, so a later rotation does not alter it.
    setFixedHeight(int(
        DeviceManager::getSizeByOrientationAndDeviceType(context, kHeight, kTabletPortraitHeight)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    if (sl().isRegistered<IJobLocationMapFactory>()) {
        factory_ = sl().get<IJobLocationMapFactory>();
    }
    if (sl().isRegistered<ActionableDetailsWidgetNotifier>()) {
        actionable_ = sl().get<ActionableDetailsWidgetNotifier>();
        connect(actionable_.get(), &ActionableDetailsWidgetNotifier::changed, this,
                &JobLocationsMapBox::rebuildMap);
    }
    rebuildMap();
}

// Members are destroyed before the QWidget base deletes its children, so without this delete the
// map could outlive inlineSelection_, which it holds as a raw pointer.
JobLocationsMapBox::~JobLocationsMapBox() {
    // The map goes before the selection it was given.
    delete map_;
}

// With no notifier registered the map counts as actionable.
bool JobLocationsMapBox::isActionable() const {
    return actionable_ == nullptr || actionable_->isActionable();
}

void JobLocationsMapBox::rebuildMap() {
    if (factory_ == nullptr) {
        return;
    }
    if (!inlineSelection_) {
        inlineSelection_ = factory_->makeInlineSelection();
    }
    // The old map leaves the layout as it is deleted, so two maps never share the box. On the
    // first build the pointer is null and the delete does nothing.
    delete map_;
    map_ = factory_->makeJobLocationThumbnail(jobLocations_, job_, isActionable(),
                                              inlineSelection_.get(), this);
    if (map_ != nullptr) {
        layout()->addWidget(map_);
    }
}

}  // namespace tarnwell
