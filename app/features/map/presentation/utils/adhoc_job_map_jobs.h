#pragma once

#include <QPointer>
#include <QWidget>

#include "i_adhoc_job_map_jobs.h"

namespace tarnwell {

// The job list, the job layer and the layer selection that the root view above a view
// provides; a holder the root does not provide is left out.
class AdhocJobMapJobs final : public IAdhocJobMapJobs {
public:
    explicit AdhocJobMapJobs(QWidget* context);

    void switchJobLayerOn() override;
    void refreshJobList() override;
    void refreshJobLayer() override;
    void selectJob(std::int64_t jobId) override;

private:
    QPointer<QWidget> context_;
};

}  // namespace tarnwell
