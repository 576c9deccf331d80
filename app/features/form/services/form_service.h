/*
 * Declares the concrete form service and the stores behind it. Its calls cover reading and opening
 * a job's parts, writing answers, adding and removing parts, listing adhoc forms, preparing
 * answers for the server and staging definitions. Members that reach the database return tasks,
 * marked nodiscard because a dropped task loses its result and its exceptions; the engine's
 * processing calls run synchronously. The object's only state is its four shared stores, set at
 * construction, so what one call leaves for the next lies in the database or in the engine map.
 */
#pragma once

#include <memory>

#include "features/adhoc_job/data/adhoc_form_business_data_access.h"
#include "features/form/data/i_form_definition_access.h"
#include "features/form/data/i_form_history_data_access.h"
#include "i_form_service.h"

namespace tarnwell {

// The form service over the form and history stores of one database, whose transactions it
// opens. Engines come from the service locator. Everything given must outlive every task
// started.
class FormService final : public IFormService {
public:
    // None of the four is checked for null before use, so each has to be set.
    FormService(std::shared_ptr<IFormDefinitionAccess> definitions,
                std::shared_ptr<IFormHistoryDataAccess> history,
                std::shared_ptr<AdhocFormBusinessDataAccess> adhocForms,
                std::shared_ptr<IQueryExecutor> database);

    [[nodiscard]] QCoro::Task<std::vector<FormBuilderModel>> getFormBuilderModelListByJobId(
        bool isJobCompleted, std::int64_t jobId) override;
    [[nodiscard]] QCoro::Task<std::vector<DB_JobFormPart>> getFormPartsByJobId(
        std::int64_t jobId) override;
    // nullopt means that the part has no history row; a row with empty text gives an empty string.
    [[nodiscard]] QCoro::Task<std::optional<QString>> getFormPartDataByJobFormPartId(
        std::int64_t jobId, std::int64_t jobFormPartId) override;
    // A null transaction writes straight to the service's database. A given one is only borrowed
    // and must stay valid until the task ends.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> saveForm(
        std::int64_t formId, std::int64_t jobFormPartId, std::int64_t jobId, QString data,
        IQueryExecutor* transaction = nullptr) override;
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> completeForm(
        std::int64_t jobId, std::int64_t formId, QString jsonEncodedData, std::int64_t formPartId,
        IQueryExecutor* transaction = nullptr) override;
    // Opens its own transaction and takes none from the caller, as do the two calls below.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> createFormPart(AdhocFormModel adhocForm,
                                                                       std::int64_t jobId) override;
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> deleteFormPart(
        std::int64_t jobFormPartId) override;
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> createRequestForChangeFormPart(
        std::int64_t formId, std::optional<QString> adhocFormKey, std::int64_t jobId,
        quillmere::ValueMap initialData = {},
        std::optional<std::int64_t> requestForChangeEntityId = std::nullopt) override;
    // Gives back the id of the inserted part, which is the id that saveForm and completeForm take.
    [[nodiscard]] QCoro::Task<std::int64_t> insertJobFormPart(
        std::int64_t formId, std::int64_t jobId, quillmere::ValueMap initialData = {},
        IQueryExecutor* transaction = nullptr) override;
    // Returns the id it was given, once the form has been created from the adhoc row.
    [[nodiscard]] QCoro::Task<std::int64_t> createAdhocFormByFormId(
        std::int64_t adhocFormId) override;
    [[nodiscard]] QCoro::Task<bool> canCreateAdhocJob() override;
    [[nodiscard]] QCoro::Task<std::vector<AdhocFormModel>> getAdhocFormDefinitionList(
        std::int64_t erpInstanceId) override;
    [[nodiscard]] QCoro::Task<std::vector<AdhocFormModel>>
    getAdhocFormPartDefinitionListByFormPartKeyList(std::int64_t erpInstanceId,
                                                    QStringList keys) override;
    [[nodiscard]] QCoro::Task<QString> getAdHocPartFormKey(std::int64_t erpInstanceId,
                                                           std::int64_t formId) override;
    [[nodiscard]] QCoro::Task<QString> getFormDataByJobId(std::int64_t jobId) override;
    [[nodiscard]] QCoro::Task<std::vector<AdditionalPartData>> getAdditionalPartDataByJobId(
        std::int64_t erpInstanceId, std::int64_t jobId) override;

    // The guard is handed to the engine as given; with the default the engine gets nullopt.
    quillmere::FinalData postProcessDataForServer(
        const QString& data,
        std::optional<quillmere::MediaPathGuard> guard = std::nullopt) override;
    quillmere::AdditionalFinalData postProcessAdditionalDataForServer(
        const AdditionalPartData& part,
        std::optional<quillmere::MediaPathGuard> guard = std::nullopt) override;
    Either<AnyFailure, QString> preProcessServerData(const quillmere::Value& nested) override;

    [[nodiscard]] QCoro::Task<Either<DBFailure, Unit>> insertStagingForm(
        std::vector<JobRecordForms> records) override;
    // Copies what insertStagingForm has stored, so it belongs after that call and before
    // clearStagingFormTable.
    [[nodiscard]] QCoro::Task<Either<DBFailure, Unit>> syncFormFromStaging() override;
    [[nodiscard]] QCoro::Task<void> clearStagingFormTable() override;
    [[nodiscard]] QCoro::Task<void> cleanUnreferencedForms() override;

    // The keys of the adhoc forms a form's definition lets the user add: none for a form part,
    // a definition that is not JSON, "args" that is not an object or "additionalParts" that is
    // not a list.
    static QStringList additionalPartKeysOf(const DB_Form& form);

private:
    // Not static, unlike the helpers below: it reaches the stores through this, so the service
    // must live until the task ends.
    [[nodiscard]] QCoro::Task<FormBuilderModel> openPart(DB_JobFormPart part, bool isJobCompleted);
    // This and the next two helpers run inside a transaction that their public counterparts open.
    // They are static and take shared owners, so they keep the stores alive without the service.
    [[nodiscard]] static QCoro::Task<void> createFormPartIn(
        IQueryExecutor& transaction, std::shared_ptr<IFormDefinitionAccess> definitions,
        std::shared_ptr<IFormHistoryDataAccess> history, AdhocFormModel adhocForm,
        std::int64_t jobId);
    [[nodiscard]] static QCoro::Task<void> deleteFormPartIn(
        IQueryExecutor& transaction, std::shared_ptr<IFormDefinitionAccess> definitions,
        std::shared_ptr<IFormHistoryDataAccess> history, std::int64_t jobFormPartId);
    [[nodiscard]] static QCoro::Task<void> createRequestForChangeFormPartIn(
        IQueryExecutor& transaction, std::shared_ptr<IFormDefinitionAccess> definitions,
        std::shared_ptr<IFormHistoryDataAccess> history, std::int64_t formId,
        std::optional<QString> adhocFormKey, std::int64_t jobId, quillmere::ValueMap initialData,
        std::optional<std::int64_t> requestForChangeEntityId);
    // Gives one model for each row, in the same order.
    static std::vector<AdhocFormModel> modelsOf(const std::vector<DB_Adhoc_Form>& rows);

    std::shared_ptr<IFormDefinitionAccess> definitions_;
    std::shared_ptr<IFormHistoryDataAccess> history_;
    std::shared_ptr<AdhocFormBusinessDataAccess> adhocForms_;
    // Serves reads and the writes that come without a caller's transaction, and opens the
    // service's own transactions.
    std::shared_ptr<IQueryExecutor> database_;
};

}  // namespace tarnwell
