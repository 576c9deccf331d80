#pragma once

#include <QCoroTask>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "core/domain/either.h"
#include "core/error/any_failure.h"
#include "core/error/custom_exception.h"
#include "core/utils/crash_reporter.h"

namespace tarnwell {

// Called when a parsed result meets a Left; the functions the features pass throw.
using FailureFunction = std::function<void()>;

// One operation of the domain layer. A use case holds only its collaborators.
template <typename Type, typename Params>
class UseCase {
public:
    using Result = Either<AnyFailure, Type>;

    virtual ~UseCase() = default;

    [[nodiscard]] virtual QCoro::Task<Result> call(Params params) = 0;

    // The Right value, or nothing when a failure function handled the Left and returned.
    [[nodiscard]] QCoro::Task<std::optional<Type>> getOptionalParsedResult(
        Params params, FailureFunction onFailure = {}) {
        Result result = co_await call(std::move(params));
        if (result.isRight()) {
            co_return result.right();
        }
        if (!onFailure) {
            CrashReporter::instance().recordError(kParsedResultFailed, {});
            throw CustomException();
        }
        onFailure();
        co_return std::nullopt;
    }

    // The Right value; a failure function that returns leaves no result, which is an error.
    [[nodiscard]] QCoro::Task<Type> getParsedResult(Params params, FailureFunction onFailure = {}) {
        std::optional<Type> result =
            co_await getOptionalParsedResult(std::move(params), std::move(onFailure));
        if (!result || holdsNothing(*result)) {
            throw std::logic_error("A parsed result was required but none was given");
        }
        co_return std::move(*result);
    }

private:
    static bool holdsNothing(const Type& value) {
        if constexpr (std::is_same_v<Type, Unit>) {
            // Right() of an operation without content: there is nothing to hand back.
            return true;
        } else if constexpr (requires { value.has_value(); }) {
            return !value.has_value();
        } else if constexpr (std::is_pointer_v<Type>) {
            return value == nullptr;
        } else {
            return false;
        }
    }

    static inline const QString kParsedResultFailed = QStringLiteral("Get parsed result failed.");
};

}  // namespace tarnwell
