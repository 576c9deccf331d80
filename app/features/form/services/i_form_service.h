#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "additional_part_data.h"
#include "core/data/datasource/db/offline/i_query_executor.h"
#include "core/domain/either.h"
#include "core/error/any_failure.h"
#include "core/error/failures.h"
#include "features/adhoc_job/domain/models/adhoc_form_model.h"
#include "features/form_demo/domain/entities/form_builder_model.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"
#include "job_record_forms.h"
#include "quillmere/src/core/media_path_guard.h"
#include "quillmere/src/models/additional_final_data.h"

namespace tarnwell {

// The job forms on the application side: the opened parts of a job, parts created and deleted,
// answers saved and completed, the forms of the job download and the answers for the upload.
// Reads let errors reach the caller unless a failure is named.
class IFormService {
public:
    virtual ~IFormService() = default;

    // One opened part per part row, in creation order; each part's new engine replaces the
    // one stored under its id. Answers that are not a JSON object throw.
    [[nodiscard]] virtual QCoro::Task<std::vector<FormBuilderModel>> getFormBuilderModelListByJobId(
        bool isJobCompleted, std::int64_t jobId) = 0;
    [[nodiscard]] virtual QCoro::Task<std::vector<DB_JobFormPart>> getFormPartsByJobId(
        std::int64_t jobId) = 0;
    // The part's latest answers; none without a latest row.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> getFormPartDataByJobFormPartId(
        std::int64_t jobId, std::int64_t jobFormPartId) = 0;
    // Part id 0 names the job's primary part of the form, found or created first. Runs on the
    // transaction given, else on the database.
    [[nodiscard]] virtual QCoro::Task<Either<AnyFailure, Unit>> saveForm(
        std::int64_t formId, std::int64_t jobFormPartId, std::int64_t jobId, QString data,
        IQueryExecutor* transaction = nullptr) = 0;
    [[nodiscard]] virtual QCoro::Task<Either<AnyFailure, Unit>> completeForm(
        std::int64_t jobId, std::int64_t formId, QString jsonEncodedData, std::int64_t formPartId,
        IQueryExecutor* transaction = nullptr) = 0;
    // The form row, the part and its first answers "{}", together or not at all.
    [[nodiscard]] virtual QCoro::Task<Either<AnyFailure, Unit>> createFormPart(
        AdhocFormModel adhocForm, std::int64_t jobId) = 0;
    // The part's history, then the part, together or not at all.
    [[nodiscard]] virtual QCoro::Task<Either<AnyFailure, Unit>> deleteFormPart(
        std::int64_t jobFormPartId) = 0;
    // An existing part of that job, form and entity keeps its answers. Any error gives
    // "Error creating request for change form part".
    [[nodiscard]] virtual QCoro::Task<Either<AnyFailure, Unit>> createRequestForChangeFormPart(
        std::int64_t formId, std::optional<QString> adhocFormKey, std::int64_t jobId,
        quillmere::ValueMap initialData = {},
        std::optional<std::int64_t> requestForChangeEntityId = std::nullopt) = 0;
    // The new part's id; the adhoc job creation gives the job's initial answers. Runs on the
    // transaction given, else on the database.
    [[nodiscard]] virtual QCoro::Task<std::int64_t> insertJobFormPart(
        std::int64_t formId, std::int64_t jobId, quillmere::ValueMap initialData = {},
        IQueryExecutor* transaction = nullptr) = 0;
    // Writes the current instance's adhoc form as a request-for-change form; gives its id.
    [[nodiscard]] virtual QCoro::Task<std::int64_t> createAdhocFormByFormId(
        std::int64_t adhocFormId) = 0;
    // Whether the stored ERP instance has an adhoc job form; none stored throws.
    [[nodiscard]] virtual QCoro::Task<bool> canCreateAdhocJob() = 0;
    [[nodiscard]] virtual QCoro::Task<std::vector<AdhocFormModel>> getAdhocFormDefinitionList(
        std::int64_t erpInstanceId) = 0;
    [[nodiscard]] virtual QCoro::Task<std::vector<AdhocFormModel>>
    getAdhocFormPartDefinitionListByFormPartKeyList(std::int64_t erpInstanceId,
                                                    QStringList keys) = 0;
    // The adhoc form must exist.
    [[nodiscard]] virtual QCoro::Task<QString> getAdHocPartFormKey(std::int64_t erpInstanceId,
                                                                   std::int64_t formId) = 0;
    // The primary part's latest answers, else the form's initial data, else "{}".
    [[nodiscard]] virtual QCoro::Task<QString> getFormDataByJobId(std::int64_t jobId) = 0;
    // The further parts with answers, in creation order; a part without a key needs its adhoc
    // form in the instance.
    [[nodiscard]] virtual QCoro::Task<std::vector<AdditionalPartData>> getAdditionalPartDataByJobId(
        std::int64_t erpInstanceId, std::int64_t jobId) = 0;

    // With a guard, a media path outside the job's media folder stops the conversion.
    virtual quillmere::FinalData postProcessDataForServer(
        const QString& data, std::optional<quillmere::MediaPathGuard> guard = std::nullopt) = 0;
    virtual quillmere::AdditionalFinalData postProcessAdditionalDataForServer(
        const AdditionalPartData& part,
        std::optional<quillmere::MediaPathGuard> guard = std::nullopt) = 0;
    // Errors give "Error pre-processing server data".
    virtual Either<AnyFailure, QString> preProcessServerData(const quillmere::Value& nested) = 0;

    // The forms of one page of the job download; the first form of an id wins.
    [[nodiscard]] virtual QCoro::Task<Either<DBFailure, Unit>> insertStagingForm(
        std::vector<JobRecordForms> records) = 0;
    [[nodiscard]] virtual QCoro::Task<Either<DBFailure, Unit>> syncFormFromStaging() = 0;
    [[nodiscard]] virtual QCoro::Task<void> clearStagingFormTable() = 0;
    [[nodiscard]] virtual QCoro::Task<void> cleanUnreferencedForms() = 0;
};

}  // namespace tarnwell
