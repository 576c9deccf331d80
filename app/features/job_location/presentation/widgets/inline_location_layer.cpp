#include "features/job_location/presentation/widgets/inline_location_layer.h"

#include "features/job_location/presentation/cubit/select_inline_location_cubit.h"
#include "features/job_location/presentation/widgets/i_inline_location_host.h"

namespace tarnwell {

InlineLocationLayer::InlineLocationLayer(JobLocationsModel jobLocations, IInlineLocationHost& host,
                                         SelectInlineLocationCubit* inlineSelection,
                                         QObject* parent)
    : LayerGroup(parent),
      jobLocations_(std::move(jobLocations)),
      host_(host),
      inlineSelection_(inlineSelection) {
    if (inlineSelection_) {
        connect(inlineSelection_, &StateHolderBase::stateChanged, this, &InlineLocationLayer::draw);
    }
    draw();
}

void InlineLocationLayer::draw() {
    clear();
    host_.setInlineLocationBounds(std::nullopt);
    using Kind = SelectInlineLocationState::Kind;
    const Kind kind = inlineSelection_ ? inlineSelection_->state().kind() : Kind::init;
    // Opening or closing an inline location's details moves the camera itself.
    if (kind != Kind::set && kind != Kind::clear) {
        host_.setMapExtent();
    }
}

}  // namespace tarnwell
