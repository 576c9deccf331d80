#pragma once

#include <QCoroTask>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/presentation/state/state_holder.h"
#include "features/form/domain/usecases/complete_form_use_case.h"
#include "features/form/domain/usecases/get_form_use_case.h"
#include "features/form/domain/usecases/request_for_change_form_use_case.h"
#include "features/form/domain/usecases/request_for_change_location_use_case.h"
#include "features/form/domain/usecases/save_form_use_case.h"
#include "features/form/domain/usecases/uncomplete_form_use_case.h"
#include "form_action_state.h"
#include "i_form_part_creator.h"

class QWidget;

namespace tarnwell {

// The one state holder of a job's form actions, for every screen and job: its state is the
// last one any action emitted. Equal states in a row are skipped. Actions are not serialised:
// two started together interleave their states.
//
// saveForm, completeForm, uncompleteForm and getAdhocFormPartDefinition report what is thrown
// below them and emit it as their failure state. The other actions catch nothing: an error
// leaves their loading state in place and fails their task.
class FormActionCubit final : public StateHolder<FormActionState>, public IFormPartCreator {
    Q_OBJECT
public:
    FormActionCubit(
        std::shared_ptr<IFormService> formService, std::shared_ptr<GetFormUseCase> getFormUseCase,
        std::shared_ptr<SaveFormUseCase> saveFormUseCase,
        std::shared_ptr<RequestForChangeFormUseCase> requestForChangeFormUseCase,
        std::shared_ptr<RequestForChangeLocationUseCase> requestForChangeLocationUseCase,
        std::shared_ptr<CompleteFormUseCase> completeFormUseCase,
        std::shared_ptr<UncompleteFormUseCase> uncompleteFormUseCase,
        std::shared_ptr<IJobService> jobService);

    // The provided holder of the view tree above the view; throws std::logic_error without one.
    static std::shared_ptr<FormActionCubit> of(const QWidget* context);

    // Opens every part of the job with new engines. A job no longer on the device emits nothing
    // and has its pages closed (JobPagesCloser).
    [[nodiscard]] QCoro::Task<void> generateForm(std::int64_t jobId);
    // Saves only when a part changed, unless emitSavedState is false: then every part is saved
    // and no success is emitted.
    [[nodiscard]] QCoro::Task<void> saveForm(JobFormParams params, bool emitSavedState = true);
    // Throws what the check throws.
    [[nodiscard]] QCoro::Task<bool> checkFormForUpdate(std::int64_t jobId);
    [[nodiscard]] QCoro::Task<void> completeForm(JobFormParams params);
    [[nodiscard]] QCoro::Task<void> uncompleteForm(UncompleteFormParam params);
    [[nodiscard]] QCoro::Task<void> getAdhocFormPartDefinition(std::int64_t erpInstanceId,
                                                               QStringList keys,
                                                               std::int64_t jobId);
    [[nodiscard]] QCoro::Task<void> createFormPart(AdhocFormModel definition, std::int64_t jobId,
                                                   std::int64_t formId) override;
    [[nodiscard]] QCoro::Task<void> deleteFormPart(std::int64_t formId, std::int64_t jobFormPartId,
                                                   std::int64_t jobId);
    [[nodiscard]] QCoro::Task<void> requestForChangeForm(std::int64_t formId,
                                                         std::optional<QString> adhocFormKey,
                                                         std::int64_t jobId);
    [[nodiscard]] QCoro::Task<void> requestForChangeLocation(std::int64_t formId, QString formKey,
                                                             std::int64_t jobId,
                                                             std::int64_t locationId,
                                                             std::int64_t locationTypeId,
                                                             std::optional<QString> locationName);

private:
    // The state that follows the loading state of a save.
    [[nodiscard]] QCoro::Task<std::optional<FormActionState>> savedState(JobFormParams params,
                                                                         bool emitSavedState);
    // The success state and the reopening, or the failure state.
    [[nodiscard]] QCoro::Task<void> finishRequestForChange(Either<AnyFailure, Unit> result,
                                                           std::int64_t jobId);

    std::shared_ptr<IFormService> formService_;
    std::shared_ptr<GetFormUseCase> getFormUseCase_;
    std::shared_ptr<SaveFormUseCase> saveFormUseCase_;
    std::shared_ptr<RequestForChangeFormUseCase> requestForChangeFormUseCase_;
    std::shared_ptr<RequestForChangeLocationUseCase> requestForChangeLocationUseCase_;
    std::shared_ptr<CompleteFormUseCase> completeFormUseCase_;
    std::shared_ptr<UncompleteFormUseCase> uncompleteFormUseCase_;
    std::shared_ptr<IJobService> jobService_;
};

}  // namespace tarnwell
