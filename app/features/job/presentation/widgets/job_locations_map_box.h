#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "core/domain/models/job_locations_model.h"
#include "features/job/data/models/job_model.h"

namespace tarnwell {

class ActionableDetailsWidgetNotifier;
class IJobLocationMapFactory;
class SelectInlineLocationCubit;

// The box of a job page's inline locations map. It builds the map from the registered map
// factory again at every change of the details' actionable flag, passing the flag on, and keeps
// the map's selection holder from its first build until it goes. Without a factory the box
// stays empty at its height.
class JobLocationsMapBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 250;
    static constexpr int kTabletPortraitHeight = 320;

    JobLocationsMapBox(JobLocationsModel jobLocations, JobModel job, const QWidget* context,
                       QWidget* parent = nullptr);
    ~JobLocationsMapBox() override;

    // The map shown now; none without a factory.
    QWidget* map() const { return map_; }

private:
    void rebuildMap();
    bool isActionable() const;

    JobLocationsModel jobLocations_;
    JobModel job_;
    std::shared_ptr<const IJobLocationMapFactory> factory_;
    std::shared_ptr<ActionableDetailsWidgetNotifier> actionable_;
    std::shared_ptr<SelectInlineLocationCubit> inlineSelection_;
    QPointer<QWidget> map_;
};

}  // namespace tarnwell
