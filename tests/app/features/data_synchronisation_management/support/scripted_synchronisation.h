/*
 * Gives synchronisation tests a set of operations that run from a script instead of a server. A
 * test queues answers under a trace name, hands the result of operations() to the code under test,
 * and reads the order of the calls from the log afterwards. Each operation goes through one
 * coroutine, which logs, picks its answer, waits on the manual clock and then throws or returns.
 * The operations keep a pointer to the scripting object, and that object keeps a reference to the
 * clock, so both must outlive any call still running.
 */
#pragma once

#include <QStringList>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "core/data/datasource/db/offline/sqlite_exception.h"
#include "core/error/failures.h"
#include "features/data_synchronisation_management/domain/server_data_reloaded_synchronisation_failure.h"
#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_cubit.h"
#include "support/manual_clock.h"

namespace tarnwell::testing {

namespace scripted_synchronisation {

using Duration = ManualClock::Duration;

inline const QString kControl = QStringLiteral("control-data-mgmt-download-duration");
inline const QString kUpload = QStringLiteral("job-data-mgmt-upload-duration");
inline const QString kDownload = QStringLiteral("job-data-mgmt-download-duration");
inline const QString kBookings = QStringLiteral("jobResourceBooking-data-mgmt-download-duration");
inline const QString kAttachments = QStringLiteral("job-attachment-data-mgmt-download-duration");

// The offline data tasks in their order, with the datasets each gives an outcome for.
struct OfflineSlot {
    QString traceName;
    int datasets;
};
// Built on the first call and shared from then on, so offlineTraceNames() and operations() walk
// the same rows in the same order.
inline const std::vector<OfflineSlot>& offlineSlots() {
    static const std::vector<OfflineSlot> table = {
        {QStringLiteral("location-data-mgmt-download-duration"), 5},
        {QStringLiteral("record-classification-data-mgmt-download-duration"), 1},
        {QStringLiteral("health-safety-data-mgmt-download-duration"), 1},
        {QStringLiteral("property-data-mgmt-download-duration"), 2},
        {QStringLiteral("contact-data-mgmt-download-duration"), 1},
        {QStringLiteral("species-data-mgmt-download-duration"), 22},
        {QStringLiteral("adhoc-form-data-mgmt-download-duration"), 1},
        {QStringLiteral("register-data-mgmt-download-duration"), 6},
        {QStringLiteral("enterpriseJob-data-mgmt-download-duration"), 6},
        {QStringLiteral("plan-component-data-mgmt-download-duration"), 2},
    };
    return table;
}
inline QStringList offlineTraceNames() {
    QStringList names;
    for (const OfflineSlot& slot : offlineSlots()) {
        names << slot.traceName;
    }
    return names;
}

// What one call of an operation does: answers these outcomes, or throws, after taking a while.
struct Answer {
    // Returned as it stands, with no check against the dataset count. A single operation takes the
    // first entry, so its answer needs at least one unless it throws.
    SynchronisationOutcomes outcomes;
    // When set, the outcomes are ignored and this text becomes the exception's message.
    std::optional<QString> throws;
    // Zero means the clock is not waited on at all.
    Duration takes{0};
};

inline SynchronisationOutcome plain() {
    return Right(SynchronisationResult());
}
inline SynchronisationOutcome failed(const QString& message, const QString& detail = {}) {
    return Left(ServiceFailure(message, detail));
}
inline SynchronisationOutcome reloaded(DatasetName dataset) {
    return Left(ServerDataReloadedSynchronisationFailure(
        dataset, dataset.displayName() + QStringLiteral(": Server data reloaded."),
        QStringLiteral("Status code 416")));
}

// Operations by trace name, each logging its call and answering its script, call by call; an
// operation without a script left succeeds once per dataset.
class ScriptedOperations {
public:
    explicit ScriptedOperations(ManualClock& clock) : clock_(clock) {}

    // Answers queue up and each call uses one: after two scripts for a name, the first two calls
    // get them in order and the third succeeds by default.
    void script(const QString& traceName, Answer answer) {
        scripts_[traceName].push_back(std::move(answer));
    }

    SynchronisationTask::SingleOperation single(QString traceName) {
        // The lambda passes copies to a static coroutine rather than being one itself, so a
        // suspended call keeps its name in its own frame even if the lambda is gone.
        return [this, traceName] {
            return callOne(this, traceName);
        };
    }
    SynchronisationTask::Operation list(QString traceName, int datasets) {
        return [this, traceName, datasets] {
            return call(this, traceName, datasets);
        };
    }

    ManualSynchronisationOperations operations() {
        SynchronisationTaskList offline;
        for (const OfflineSlot& slot : offlineSlots()) {
            offline.push_back({slot.traceName, list(slot.traceName, slot.datasets)});
        }
        // Filled by position with operations of one type, so the compiler would not notice two of
        // them swapped. The order here differs from that of the constants above.
        return {single(kControl),  single(kAttachments),
                single(kBookings), single(kUpload),
                single(kDownload), std::make_shared<OfflineDataService>(std::move(offline))};
    }

    QStringList calls;

private:
    [[nodiscard]] static QCoro::Task<SynchronisationOutcomes> call(ScriptedOperations* self,
                                                                   QString traceName,
                                                                   int datasets) {
        // Logged before the wait and the throw, so a call that is pending or fails still shows in
        // the log.
        self->calls << traceName;
        Answer answer;
        std::deque<Answer>& script = self->scripts_[traceName];
        if (script.empty()) {
            answer.outcomes.assign(datasets, plain());
        } else {
            // Copied and removed before the wait, so a second call made meanwhile gets the next
            // answer.
            answer = script.front();
            script.pop_front();
        }
        if (answer.takes > Duration(0)) {
            co_await self->clock_.wait(answer.takes);
        }
        // Checked after the wait, so a failure can take time too.
        if (answer.throws) {
            throw SqliteException(5, *answer.throws);
        }
        co_return answer.outcomes;
    }
    [[nodiscard]] static QCoro::Task<SynchronisationOutcome> callOne(ScriptedOperations* self,
                                                                     QString traceName) {
        SynchronisationOutcomes outcomes = co_await call(self, std::move(traceName), 1);
        co_return outcomes.front();
    }

    ManualClock& clock_;
    std::map<QString, std::deque<Answer>> scripts_;
};

// A driver whose states a test may also set directly, to show a page in any state.
class PushableDataSynchronisationDriver : public DataSynchronisationManagementCubit {
public:
    using DataSynchronisationManagementCubit::DataSynchronisationManagementCubit;

    void push(DataSynchronisationManagementState state) { emitState(std::move(state)); }
};

}  // namespace scripted_synchronisation

}  // namespace tarnwell::testing
