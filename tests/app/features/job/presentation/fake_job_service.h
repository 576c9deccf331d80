/*
 * Gives job tests an in-memory IJobService that they steer through public fields. A test fills
 * jobs, sets failWith or holdsExtentReads, calls the code under test, then reads the counters and
 * createdFrom to see what was asked. Reads hand out clones in a new vector. With holdsExtentReads
 * set, reads by extent wait on gates until releaseExtentReads() finishes them, so a test can
 * choose when an answer arrives.
 */
#pragma once

#include <QCoroFuture>
#include <QPromise>
#include <memory>
#include <stdexcept>
#include <vector>

#include "features/job/services/i_job_map_layer_selection.h"
#include "features/job/services/i_job_service.h"

namespace tarnwell::testing {

// A job service whose job list is set by the test; a failing one throws on getJobs and
// createAdhocJob.
class FakeJobService final : public IJobService {
public:
    QCoro::Task<std::vector<JobModel>> getJobs() override {
        // Counted before the failure check, so a load that throws is counted too. The exception is
        // kept in the task and reaches the caller at the await.
        ++loads;
        if (failWith) {
            throw std::runtime_error(*failWith);
        }
        std::vector<JobModel> copy;
        for (const JobModel& job : jobs) {
            copy.push_back(job.clone());
        }
        co_return copy;
    }
    QCoro::Task<std::optional<JobModel>> getJobById(std::int64_t jobId) override {
        std::optional<JobModel> found;
        // The first match wins if ids repeat, and an unknown id gives an empty optional. failWith
        // has no effect here.
        for (const JobModel& job : jobs) {
            if (job.id == jobId) {
                found = job.clone();
                break;
            }
        }
        co_return found;
    }
    QCoro::Task<std::vector<JobModel>> getJobsByExtent(GeometryExtent extent) override {
        ++extentReads;
        if (holdsExtentReads) {
            auto gate = std::make_shared<QPromise<void>>();
            gate->start();
            // The gate must be in the list before the await, or releaseExtentReads() could not
            // find it. The jobs are read after the gate opens, so changes made while a read is
            // held show in its result.
            heldExtentReads.push_back(gate);
            QFuture<void> opened = gate->future();
            co_await opened;
        }
        std::vector<JobModel> inside;
        for (const JobModel& job : jobs) {
            // All four bounds are inclusive: a job at exactly minLat and minLong is inside.
            if (job.lat >= extent.minLat && job.lat <= extent.maxLat && job.long_ >= extent.minLong
                && job.long_ <= extent.maxLong) {
                inside.push_back(job.clone());
            }
        }
        co_return inside;
    }
    // Into the selection given, as the real service does, without an event.
    void selectJob(std::optional<JobModel> job, GeometryExtent extent) override {
        if (selection == nullptr) {
            return;
        }
        // Read before the move, so that the choice of extent does not rest on a moved-from
        // optional. Without a job the extent is cleared as well.
        const bool selected = job.has_value();
        selection->setSelectedJob(std::move(job));
        selection->setSelectedExtent(selected ? std::optional(extent) : std::nullopt);
    }
    QCoro::Task<JobLifecycleStatus> getJobLifecycleStatusById(std::int64_t) override {
        co_return JobLifecycleStatus::assigned;
    }
    QCoro::Task<void> saveJob(std::int64_t) override { co_return; }
    QCoro::Task<void> completeJob(std::int64_t, IQueryExecutor*) override { co_return; }
    QCoro::Task<void> uncompleteJob(std::int64_t, IQueryExecutor*) override { co_return; }
    QCoro::Task<bool> deleteJob(std::int64_t) override { co_return true; }
    QCoro::Task<std::optional<JobModel>> createAdhocJob(AdhocJobParams params,
                                                        AdhocFormModel adhocForm) override {
        // Recorded before the failure check, so a failed creation stays in the record. The form is
        // copied because its name is needed below.
        createdFrom.push_back({std::move(params), adhocForm});
        if (failWith) {
            throw std::runtime_error(*failWith);
        }
        JobModel job;
        // Ids count down with the record: the first creation gets -1, the second -2, and a failed
        // one uses up its number. The new job is not added to jobs.
        job.id = -static_cast<std::int64_t>(createdFrom.size());
        job.title = adhocForm.name;
        co_return job;
    }
    QCoro::Task<bool> doesPropertyHaveAdhocJobCreated(MapPolygon) override {
        ++propertyChecks;
        co_return propertyHasAdhocJob;
    }
    // The job list never synchronises.
    QCoro::Task<SynchronisationOutcome> attemptDownload() override {
        // With no co_return this is a plain function, so the exception leaves at the call itself
        // and not at an await.
        throw std::logic_error("the job list does not download jobs");
    }
    QCoro::Task<SynchronisationOutcome> attemptUpload() override {
        throw std::logic_error("the job list does not upload jobs");
    }

    std::vector<JobModel> jobs;
    std::optional<std::string> failWith;
    // Not owned. While it is null, selectJob does nothing.
    IJobMapLayerSelection* selection = nullptr;
    int loads = 0;
    // What each createAdhocJob was asked to make.
    struct AdhocCreation {
        AdhocJobParams params;
        AdhocFormModel form;
    };
    std::vector<AdhocCreation> createdFrom;
    bool propertyHasAdhocJob = false;
    int propertyChecks = 0;
    // Reads by extent so far; while held, each waits for releaseExtentReads().
    int extentReads = 0;
    bool holdsExtentReads = false;
    std::vector<std::shared_ptr<QPromise<void>>> heldExtentReads;
    // Lets go the reads held so far. holdsExtentReads stays as it was, so later reads wait again
    // until the test clears it.
    void releaseExtentReads() {
        for (const auto& gate : heldExtentReads) {
            gate->finish();
        }
        heldExtentReads.clear();
    }
};

inline JobModel jobWith(std::int64_t id, QString title = QStringLiteral("Job")) {
    JobModel job;
    job.id = id;
    job.title = std::move(title);
    return job;
}

}  // namespace tarnwell::testing
