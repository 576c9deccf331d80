/*
 * Runs a synchronisation step inside a trace and brings its outcome to one shape, a vector of
 * Either. A single result is wrapped in a vector of one, a list is moved through, and another
 * return type becomes one failure. Before the trace stops, its result attribute is set to
 * "success" or to "fail: " with the messages.
 */
#pragma once

#include <QCoroTask>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/domain/either.h"
#include "core/error/any_failure.h"
#include "core/error/failures.h"
#include "no_op_trace.h"

namespace tarnwell {

class TraceFactory {
public:
    // Limits the message alone. The prefix "fail: " adds 6 characters, so a cut message gives an
    // attribute of 96.
    static constexpr int kMaximumErrorMessageLength = 90;
    static inline const QString kDownloadResult = QStringLiteral("download_result");

    static std::shared_ptr<NoOpTrace> create() { return std::make_shared<NoOpTrace>(); }

    static QString getTraceMaximumErrorMessage(const QString& message) {
        return message.left(kMaximumErrorMessageLength);
    }

    // Runs one synchronisation step inside a trace and records how it ended. The step may give
    // one result or a list of them; exceptions of the step are not caught.
    template <typename Result, typename Action>
    [[nodiscard]] static QCoro::Task<std::vector<Either<AnyFailure, Result>>>
    traceSynchronisationDuration(QString name, Action action,
                                 std::shared_ptr<NoOpTrace> trace = create()) {
        using Single = Either<AnyFailure, Result>;
        using List = std::vector<Single>;
        trace->start();
        // When the step throws, nothing below runs: the exception goes to the awaiting code and
        // the trace gets no result attribute.
        auto outcome = co_await action();
        using Outcome = std::decay_t<decltype(outcome)>;
        List results;
        // Decided at compile time from the step's return type. The attribute is written first
        // because outcome is moved into the vector afterwards.
        if constexpr (std::is_same_v<Outcome, Single>) {
            trace->putAttribute(kDownloadResult,
                                outcome.isLeft()
                                    ? QStringLiteral("fail: ")
                                          + getTraceMaximumErrorMessage(outcome.left().message())
                                    : QStringLiteral("success"));
            trace->stop();
            results.push_back(std::move(outcome));
            co_return results;
        } else if constexpr (std::is_same_v<Outcome, List>) {
            results = std::move(outcome);
        } else {
            // The step has already run at this point; its value is dropped and one ServiceFailure
            // naming the step is returned instead.
            const QString unsupported = name + QStringLiteral(" return type not supported");
            trace->putAttribute(kDownloadResult, QStringLiteral("fail: ") + unsupported);
            trace->stop();
            results.push_back(Left(ServiceFailure(unsupported)));
            co_return results;
        }
        trace->putAttribute(kDownloadResult, downloadResult(results));
        trace->stop();
        co_return results;
    }

private:
    // One failure among the results is enough for "fail: ". Each message is followed by a line
    // break, and the limit applies to the joined text, so messages of 60 and 50 characters keep
    // the first whole and 29 characters of the second. An empty list counts as success.
    template <typename Result>
    static QString downloadResult(const std::vector<Either<AnyFailure, Result>>& results) {
        QString messages;
        bool failed = false;
        for (const auto& result : results) {
            if (result.isLeft()) {
                failed = true;
                messages += result.left().message() + QLatin1Char('\n');
            }
        }
        return failed ? QStringLiteral("fail: ") + getTraceMaximumErrorMessage(messages)
                      : QStringLiteral("success");
    }
};

}  // namespace tarnwell
