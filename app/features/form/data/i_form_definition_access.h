#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/data/datasource/db/offline/i_query_executor.h"
#include "core/domain/either.h"
#include "core/error/failures.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"
#include "quillmere/src/core/value.h"
#include "quillmere/src/core/value_map.h"

namespace tarnwell {

// The form definitions of jobs, the job form parts that tie a job to its forms, the adhoc form
// definitions (read only) and the staging of the job download's forms. Transactions are opened
// by the callers: the operations that run inside one take the executor to run on.
//
// Unless noted, database errors reach the caller. Reads of exactly one row throw StateError
// when there is none or more than one.
class IFormDefinitionAccess {
public:
    virtual ~IFormDefinitionAccess() = default;

    [[nodiscard]] virtual QCoro::Task<DB_Form> getPartFormDefinitionByFormId(
        std::int64_t formId) = 0;
    // The form of the job's own form id; no row throws StateError.
    [[nodiscard]] virtual QCoro::Task<DB_Form> getPrimaryFormDefinitionByJobId(
        std::int64_t jobId) = 0;
    // Writes the adhoc form as a request-for-change form row (insert or update by id); an adhoc
    // job form becomes a form that is not a part.
    [[nodiscard]] virtual QCoro::Task<void> createFormByAdhocForm(DB_Adhoc_Form adhocForm) = 0;
    // Writes the form row as a form part, then inserts a part row for it; gives the part's id.
    [[nodiscard]] virtual QCoro::Task<std::int64_t> createFormPart(
        IQueryExecutor& executor, QString adhocFormKey, QString definition, std::int64_t formId,
        quillmere::ValueMap initialData, std::int64_t jobId, QString name) = 0;
    // Changes nothing: forms of parts are referenced only by the parts.
    [[nodiscard]] virtual QCoro::Task<void> cleanUnreferencedForms() = 0;

    // Ascending by id: the part created first comes first.
    [[nodiscard]] virtual QCoro::Task<std::vector<DB_JobFormPart>> getJobFormPartsByJobId(
        std::int64_t jobId) = 0;
    // The first part of the job and form made for that entity; without an entity, the first
    // part made for none.
    [[nodiscard]] virtual QCoro::Task<std::optional<DB_JobFormPart>> getPrimaryJobFormPart(
        IQueryExecutor& executor, std::int64_t formId, std::int64_t jobId,
        std::optional<std::int64_t> requestForChangeEntityId) = 0;
    // A part is a form part exactly when it has an adhoc form key; gives the new row's id.
    [[nodiscard]] virtual QCoro::Task<std::int64_t> insertJobFormPart(
        IQueryExecutor& executor, std::int64_t formId, std::int64_t jobId,
        std::optional<QString> adhocFormKey = std::nullopt, quillmere::ValueMap initialData = {},
        std::optional<std::int64_t> requestForChangeEntityId = std::nullopt) = 0;
    // The id of the existing part of that job, form and entity, else of a new one.
    [[nodiscard]] virtual QCoro::Task<std::int64_t> ensureFormPartExists(
        IQueryExecutor& executor, std::int64_t formId, std::int64_t jobId,
        std::optional<QString> adhocFormKey, quillmere::ValueMap initialData,
        std::optional<std::int64_t> requestForChangeEntityId) = 0;
    // Gives the number of rows deleted.
    [[nodiscard]] virtual QCoro::Task<std::int64_t> deleteFormPart(IQueryExecutor& executor,
                                                                   std::int64_t partId) = 0;

    // The instance's adhoc job forms, by name.
    [[nodiscard]] virtual QCoro::Task<std::vector<DB_Adhoc_Form>> getAdhocFormDefinitionList(
        std::int64_t erpInstanceId) = 0;
    // The instance's adhoc forms with those keys, adhoc job forms or not, by name.
    [[nodiscard]] virtual QCoro::Task<std::vector<DB_Adhoc_Form>>
    getAdhocFormDefinitionByAdhocFormKeyList(std::int64_t erpInstanceId, QStringList keys) = 0;
    [[nodiscard]] virtual QCoro::Task<DB_Adhoc_Form> getAdhocFormByFormId(
        std::int64_t formId, std::int64_t erpInstanceId) = 0;

    // Keeps the first staged form of an id: a form that comes again, on the same page or a
    // later one, is left out. Errors are reported and give "Error inserting staging form.".
    [[nodiscard]] virtual QCoro::Task<Either<DBFailure, Unit>> insertStagingForm(
        std::vector<StagingFormSchemaCompanion> forms) = 0;
    [[nodiscard]] virtual QCoro::Task<std::vector<DB_Staging_Form>> getAllStagingForms() = 0;
    // Insert-or-replace of whole rows. A DBException is reported and gives "Error syncing from
    // staging form."; any other error reaches the caller.
    [[nodiscard]] virtual QCoro::Task<Either<DBFailure, Unit>> syncFromFromStaging(
        std::vector<FormSchemaCompanion> forms) = 0;
    [[nodiscard]] virtual QCoro::Task<void> deleteStagingFormTable() = 0;
};

}  // namespace tarnwell
