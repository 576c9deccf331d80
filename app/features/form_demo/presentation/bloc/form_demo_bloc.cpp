#include "form_demo_bloc.h"

#include <optional>

#include "core/utils/crash_reporter.h"

namespace tarnwell {

FormDemoBloc::FormDemoBloc(std::shared_ptr<StartFormDemoUseCase> startFormDemo)
    : Bloc(FormDemoInitial{}), startFormDemo_(std::move(startFormDemo)) {
}

QCoro::Task<void> FormDemoBloc::onEvent(FormDemoEvent event) {
    if (const auto* prepare = std::get_if<PrepareFormDemoEvent>(&event)) {
        selectedDemo_ = prepare->name;
        emitState(FormDemoInitial{});
    } else if (std::holds_alternative<PerformFormDemoEvent>(event)) {
        co_await perform();
    } else {
        emitState(FormDemoInitial{});
    }
}

QCoro::Task<void> FormDemoBloc::perform() {
    std::optional<StartFormDemoUseCase::Result> result;
    try {
        result = co_await startFormDemo_->call(selectedDemo_);
    } catch (const std::exception& error) {
        // An unreadable asset or a definition the engine cannot open: without a state the
        // button would seem to do nothing.
        CrashReporter::recordException(error);
    }
    if (result && result->isRight()) {
        emitState(FormDemoSuccess{result->right()});
    } else {
        emitState(FormDemoFailure{});
    }
}

}  // namespace tarnwell
