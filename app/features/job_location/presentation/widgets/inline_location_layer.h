#pragma once

#include <QPointer>

#include "core/domain/models/job_locations_model.h"
#include "mapview/layer_group.h"

namespace tarnwell {

class IInlineLocationHost;
class SelectInlineLocationCubit;

// The current locations of a job that no stored record stands for, drawn from the job's own
// data under the stored locations of a job location map. It draws when made and again at every
// state of the inline selection; after each drawing it gives the map the box of what it drew
// and, unless an inline location is set or cleared, fits the map's camera.
// Note: the drawing of the inline shapes is still to come; until then the layer draws nothing.
class InlineLocationLayer : public mapview::LayerGroup {
    Q_OBJECT

public:
    // The host must outlive the layer; the selection may go first.
    InlineLocationLayer(JobLocationsModel jobLocations, IInlineLocationHost& host,
                        SelectInlineLocationCubit* inlineSelection, QObject* parent = nullptr);

    const JobLocationsModel& jobLocations() const { return jobLocations_; }

private:
    void draw();

    JobLocationsModel jobLocations_;
    IInlineLocationHost& host_;
    QPointer<SelectInlineLocationCubit> inlineSelection_;
};

}  // namespace tarnwell
