#pragma once

#include <QPointer>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/domain/models/job_locations_model.h"
#include "mapview/layer_group.h"

namespace tarnwell {

class IInlineLocationHost;
class SelectInlineLocationCubit;
struct LocationTypeModel;

// The current locations of a job that no stored record stands for, drawn from the job's own
// data under the stored locations of a job location map. It loads the active location types and
// the job's stored locations afresh when made and at every state of the inline selection, and
// shows nothing while they load or when either load fails; once both are in it draws, gives the
// map the box of what it drew and, unless an inline location is set or cleared, fits the map's
// camera.
class InlineLocationLayer : public mapview::LayerGroup {
    Q_OBJECT

public:
    using LocationTypes = std::vector<std::shared_ptr<const LocationTypeModel>>;

    // The host must outlive the layer; the selection may go first.
    InlineLocationLayer(JobLocationsModel jobLocations, IInlineLocationHost& host,
                        SelectInlineLocationCubit* inlineSelection, QObject* parent = nullptr);

    const JobLocationsModel& jobLocations() const { return jobLocations_; }

signals:
    // A drawing pass has ended.
    void drawn();

private:
    struct Loaded {
        LocationTypes locationTypes;
        std::vector<std::int64_t> loadedIds;
    };

    [[nodiscard]] static QCoro::Task<std::optional<Loaded>> load(std::vector<std::int64_t> ids);

    void refresh();
    void draw(unsigned generation, std::optional<Loaded> loaded);

    JobLocationsModel jobLocations_;
    IInlineLocationHost& host_;
    QPointer<SelectInlineLocationCubit> inlineSelection_;
    // Only the newest load is drawn.
    unsigned generation_ = 0;
    bool unreadableGeometryLogged_ = false;
};

}  // namespace tarnwell
