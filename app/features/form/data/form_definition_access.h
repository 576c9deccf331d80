/*
 * Declares the database-backed store for form definitions, the form parts of jobs, ad hoc forms
 * and staged forms. Calls work either on the executor handed in or on the database held by the
 * object, and the private adhocForms serves the three ad hoc lookups.
 */
#pragma once

#include <memory>

#include "i_form_definition_access.h"

namespace tarnwell {

// The form tables of one database, which must outlive every task started. The part rows'
// creation time comes from the clock (the system's by default).
class FormDefinitionAccess final : public IFormDefinitionAccess {
public:
    using Clock = std::function<DateTime()>;

    // The database must not be null, since database() dereferences it unchecked. A clock passed in
    // must be callable: insertJobFormPart calls it for each row.
    explicit FormDefinitionAccess(std::shared_ptr<IQueryExecutor> database,
                                  Clock clock = &DateTime::now);

    // Throws StateError unless exactly one form has the id.
    [[nodiscard]] QCoro::Task<DB_Form> getPartFormDefinitionByFormId(std::int64_t formId) override;
    // Throws StateError when the job or its form is not found.
    [[nodiscard]] QCoro::Task<DB_Form> getPrimaryFormDefinitionByJobId(std::int64_t jobId) override;
    [[nodiscard]] QCoro::Task<void> createFormByAdhocForm(DB_Adhoc_Form adhocForm) override;
    // The task holds the executor by reference only, so it must live until the task has finished;
    // the same goes for the other methods that take one.
    [[nodiscard]] QCoro::Task<std::int64_t> createFormPart(
        IQueryExecutor& executor, QString adhocFormKey, QString definition, std::int64_t formId,
        quillmere::ValueMap initialData, std::int64_t jobId, QString name) override;
    [[nodiscard]] QCoro::Task<void> cleanUnreferencedForms() override;

    [[nodiscard]] QCoro::Task<std::vector<DB_JobFormPart>> getJobFormPartsByJobId(
        std::int64_t jobId) override;
    // None when no part matches; a missing part is not an error here, unlike a missing form.
    [[nodiscard]] QCoro::Task<std::optional<DB_JobFormPart>> getPrimaryJobFormPart(
        IQueryExecutor& executor, std::int64_t formId, std::int64_t jobId,
        std::optional<std::int64_t> requestForChangeEntityId) override;
    [[nodiscard]] QCoro::Task<std::int64_t> insertJobFormPart(
        IQueryExecutor& executor, std::int64_t formId, std::int64_t jobId,
        std::optional<QString> adhocFormKey, quillmere::ValueMap initialData,
        std::optional<std::int64_t> requestForChangeEntityId) override;
    [[nodiscard]] QCoro::Task<std::int64_t> ensureFormPartExists(
        IQueryExecutor& executor, std::int64_t formId, std::int64_t jobId,
        std::optional<QString> adhocFormKey, quillmere::ValueMap initialData,
        std::optional<std::int64_t> requestForChangeEntityId) override;
    [[nodiscard]] QCoro::Task<std::int64_t> deleteFormPart(IQueryExecutor& executor,
                                                           std::int64_t partId) override;

    [[nodiscard]] QCoro::Task<std::vector<DB_Adhoc_Form>> getAdhocFormDefinitionList(
        std::int64_t erpInstanceId) override;
    // Keys without a form are left out of the result, so it can be shorter than the list of keys
    // and, being sorted by name, does not follow its order.
    [[nodiscard]] QCoro::Task<std::vector<DB_Adhoc_Form>> getAdhocFormDefinitionByAdhocFormKeyList(
        std::int64_t erpInstanceId, QStringList keys) override;
    [[nodiscard]] QCoro::Task<DB_Adhoc_Form> getAdhocFormByFormId(
        std::int64_t formId, std::int64_t erpInstanceId) override;

    // A failed write comes back as Left after a crash report, so the caller has to look at the
    // result.
    [[nodiscard]] QCoro::Task<Either<DBFailure, Unit>> insertStagingForm(
        std::vector<StagingFormSchemaCompanion> forms) override;
    [[nodiscard]] QCoro::Task<std::vector<DB_Staging_Form>> getAllStagingForms() override;
    [[nodiscard]] QCoro::Task<Either<DBFailure, Unit>> syncFromFromStaging(
        std::vector<FormSchemaCompanion> forms) override;
    [[nodiscard]] QCoro::Task<void> deleteStagingFormTable() override;

private:
    IQueryExecutor& database() const { return *database_; }
    // The condition must suit the text "WHERE " before it and an ORDER BY after it.
    [[nodiscard]] QCoro::Task<std::vector<DB_Adhoc_Form>> adhocForms(QString where,
                                                                     SqlArguments arguments);

    // Shared ownership: the executor lives at least as long as this object, but a running task
    // does not extend that.
    std::shared_ptr<IQueryExecutor> database_;
    Clock clock_;
};

}  // namespace tarnwell
