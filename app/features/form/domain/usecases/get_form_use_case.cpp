/*
 * Fetches the form builder models of a job's parts and turns a std::exception into a
 * ServiceFailure with a fixed text; the details go only to the crash reporter.
 */
#include "get_form_use_case.h"

#include "core/error/exception.h"

namespace tarnwell {

GetFormUseCase::GetFormUseCase(std::shared_ptr<IFormService> formService)
    : formService_(std::move(formService)) {
}

QCoro::Task<GetFormUseCase::Result> GetFormUseCase::call(GetFormParam params) {
    std::optional<AnyFailure> failure;
    try {
        std::vector<FormBuilderModel> models =
            co_await formService_->getFormBuilderModelListByJobId(params.isJobCompleted,
                                                                  params.jobId);
        co_return Right(std::move(models));
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        failure = AnyFailure(ServiceFailure(
            QStringLiteral("Job service failure. Cannot generate form builder model.")));
    }
    // Reached only after the catch block, since success returns inside the try, so failure holds a
    // value here.
    co_return Left(std::move(*failure));
}

}  // namespace tarnwell
