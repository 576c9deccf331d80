/*
 * Opens, saves, completes, adds and removes the form parts of a job, and converts answers between
 * their stored text and what the forms engine and the server use. Opening reads a part's
 * definition and latest history row, picks the answers to start from and builds a model with an
 * engine registered for that part. Saving and completing write through the caller's transaction
 * when one is given, else through the service's database. Creating, deleting and requesting a
 * change each open a transaction and pass the work to a static coroutine. Form definitions from
 * job records are staged first and then copied to the forms.
 */
#include "form_service.h"

#include <QSet>

#include "core/error/exception.h"
#include "core/error/format_exception.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/json_reader.h"
#include "features/adhoc_job/data/adhoc_form_mapper.h"
#include "features/authentication/data/registration_local_storage.h"
#include "features/form/domain/form_engine_manager.h"
#include "features/form/domain/forms_engine_extension.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace tarnwell {

namespace {

const QString kNoAnswers = QStringLiteral("{}");

// The comparison is on the exact text: null, "" and "{}" count as no answers, while "{ }" with a
// space counts as answers.
bool hasAnswers(const std::optional<QString>& data) {
    return data && !data->isEmpty() && *data != kNoAnswers;
}

// Latest answers, else the part's initial data, else the form's, else none.
QString openingAnswers(const std::optional<DB_FormHistory>& latest, const DB_JobFormPart& part,
                       const DB_Form& form) {
    // A history row holding "{}" is passed over: if the part's initial data is {"a":1}, the form
    // opens with {"a":1}. With nothing stored anywhere the result is "{}", which still parses as
    // an object.
    if (latest && hasAnswers(latest->data)) {
        return latest->data;
    }
    if (hasAnswers(part.initialData)) {
        return *part.initialData;
    }
    return form.initialData.value_or(kNoAnswers);
}

// Text that is not a JSON object throws.
quillmere::ValueMap plainObject(const QString& answers) {
    const Json json = json::parse(answers);
    if (!json.is_object()) {
        throw FormatException(QStringLiteral("Stored answers are not a JSON object"));
    }
    // The map is copied out on return, before the local value that owns it is destroyed. The
    // object check above has to come first, since the value is read as a map.
    quillmere::Value value = quillmere::Value::fromJson(json);
    return *value.asMap();
}

}  // namespace

FormService::FormService(std::shared_ptr<IFormDefinitionAccess> definitions,
                         std::shared_ptr<IFormHistoryDataAccess> history,
                         std::shared_ptr<AdhocFormBusinessDataAccess> adhocForms,
                         std::shared_ptr<IQueryExecutor> database)
    : definitions_(std::move(definitions)),
      history_(std::move(history)),
      adhocForms_(std::move(adhocForms)),
      database_(std::move(database)) {
}

QStringList FormService::additionalPartKeysOf(const DB_Form& form) {
    QStringList keys;
    if (form.isFormPart) {
        return keys;
    }
    // With exceptions turned off, text that does not parse gives a discarded value, which is not
    // an object, so it yields no keys instead of throwing.
    const Json definition = Json::parse(form.definition.toStdString(), nullptr, false);
    if (!definition.is_object()) {
        return keys;
    }
    const auto args = definition.find("args");
    if (args == definition.end() || !args->is_object()) {
        return keys;
    }
    const auto parts = args->find("additionalParts");
    if (parts == args->end() || !parts->is_array()) {
        return keys;
    }
    // Keys keep the order of the list and duplicates stay: [{"partKey":"a"},{"partKey":"b"}] gives
    // a, b.
    for (const Json& part : *parts) {
        keys << json::requireString(part, "partKey");
    }
    return keys;
}

QCoro::Task<FormBuilderModel> FormService::openPart(DB_JobFormPart part, bool isJobCompleted) {
    const DB_Form form = co_await definitions_->getPartFormDefinitionByFormId(part.formId);
    const std::optional<DB_FormHistory> latest =
        co_await history_->getLatestFormHistory(*database_, part.id, part.jobId);
    const QString answers = openingAnswers(latest, part, form);

    std::shared_ptr<quillmere::FormsEngine> engine = FormEngineManager::getAny();
    // Registers the engine under the part's id, replacing the one from an earlier opening of the
    // same part. The map belongs to FormEngineManager, not to this service, so the entry stays
    // after this call.
    FormEngineManager::jobFormPartIdFormEngineMap()[part.id] = engine;
    FormBuilderModel model;
    // values must be filled before the builder is opened on them. The same text is decoded twice:
    // here through the engine's serialiser, and below for rawData as plain JSON, where text that
    // is not an object ends the opening with an exception.
    model.values = quillmere::Serialiser::deSerializeData(answers);
    model.builder = openOv(*engine, part.jobId, form.definition, model.values);
    model.rawData = plainObject(answers);
    // No history row means not completed. This flag is the part's own, while isJobCompleted is the
    // job's, as the caller gave it.
    model.isCompleted = latest && latest->isCompleted;
    model.additionalPartKeys = additionalPartKeysOf(form);
    model.name = form.name;
    model.jobId = part.jobId;
    model.formId = part.formId;
    model.jobFormPartId = part.id;
    model.isFormPart = form.isFormPart;
    model.isJobCompleted = isJobCompleted;
    co_return model;
}

QCoro::Task<std::vector<FormBuilderModel>> FormService::getFormBuilderModelListByJobId(
    bool isJobCompleted, std::int64_t jobId) {
    const std::vector<DB_JobFormPart> parts = co_await definitions_->getJobFormPartsByJobId(jobId);
    std::vector<FormBuilderModel> models;
    models.reserve(parts.size());
    // Parts open one at a time in the order the store returned them, so models[i] belongs to
    // parts[i]. An exception from one part ends the whole list.
    for (const DB_JobFormPart& part : parts) {
        models.push_back(co_await openPart(part, isJobCompleted));
    }
    co_return models;
}

QCoro::Task<std::vector<DB_JobFormPart>> FormService::getFormPartsByJobId(std::int64_t jobId) {
    return definitions_->getJobFormPartsByJobId(jobId);
}

QCoro::Task<std::optional<QString>> FormService::getFormPartDataByJobFormPartId(
    std::int64_t jobId, std::int64_t jobFormPartId) {
    const std::optional<DB_FormHistory> latest =
        co_await history_->getLatestFormHistory(*database_, jobFormPartId, jobId);
    if (!latest) {
        co_return std::nullopt;
    }
    co_return latest->data;
}

QCoro::Task<Either<AnyFailure, Unit>> FormService::saveForm(std::int64_t formId,
                                                            std::int64_t jobFormPartId,
                                                            std::int64_t jobId, QString data,
                                                            IQueryExecutor* transaction) {
    // The part's creation and the history write share the executor picked here, so a caller that
    // passes a transaction gets both inside it.
    IQueryExecutor& executor = transaction ? *transaction : *database_;
    std::int64_t partId = jobFormPartId;
    // Part id 0 stands for no known part. saveForm(7, 0, 3, ...) has the store ensure a part for
    // form 7 in job 3 and files the answers under the id it returns; saveForm(7, 12, 3, ...) files
    // them under 12 directly.
    if (partId == 0) {
        quillmere::ValueMap noInitialData;
        partId = co_await definitions_->ensureFormPartExists(
            executor, formId, jobId, std::nullopt, std::move(noInitialData), std::nullopt);
    }
    co_return co_await history_->saveFormHistoryData(executor, std::move(data), formId, partId,
                                                     false, jobId);
}

// Goes through the same history write as saveForm, with the completed flag true instead of false.
// A part id of 0 is passed on unchanged, as no part is ensured here.
QCoro::Task<Either<AnyFailure, Unit>> FormService::completeForm(std::int64_t jobId,
                                                                std::int64_t formId,
                                                                QString jsonEncodedData,
                                                                std::int64_t formPartId,
                                                                IQueryExecutor* transaction) {
    IQueryExecutor& executor = transaction ? *transaction : *database_;
    return history_->saveFormHistoryData(executor, std::move(jsonEncodedData), formId, formPartId,
                                         true, jobId);
}

// The part is created first because the history row needs its id. That first row holds empty
// answers.
QCoro::Task<void> FormService::createFormPartIn(IQueryExecutor& transaction,
                                                std::shared_ptr<IFormDefinitionAccess> definitions,
                                                std::shared_ptr<IFormHistoryDataAccess> history,
                                                AdhocFormModel adhocForm, std::int64_t jobId) {
    quillmere::ValueMap noInitialData;
    const std::int64_t partId = co_await definitions->createFormPart(
        transaction, adhocForm.adhocFormKey, adhocForm.orvaleDefinition, adhocForm.id,
        std::move(noInitialData), jobId, adhocForm.name);
    quillmere::ValueMap noAnswers;
    co_await history->insertFormPartHistory(transaction, adhocForm.id, partId, jobId,
                                            std::move(noAnswers));
}

QCoro::Task<Either<AnyFailure, Unit>> FormService::createFormPart(AdhocFormModel adhocForm,
                                                                  std::int64_t jobId) {
    // The lambda is not itself a coroutine: its captures are copied into the arguments of
    // createFormPartIn, so the running task does not depend on how long the lambda lives.
    IQueryExecutor::TransactionAction action = [definitions = definitions_, history = history_,
                                                adhocForm, jobId](IQueryExecutor& transaction) {
        return createFormPartIn(transaction, definitions, history, adhocForm, jobId);
    };
    // An exception from the transaction passes to the awaiting caller; Right is reached only once
    // the transaction has finished.
    co_await database_->transaction(std::move(action));
    co_return Right();
}

// History goes first, so that no history row is left naming a part that is already deleted. Both
// steps use the one transaction.
QCoro::Task<void> FormService::deleteFormPartIn(IQueryExecutor& transaction,
                                                std::shared_ptr<IFormDefinitionAccess> definitions,
                                                std::shared_ptr<IFormHistoryDataAccess> history,
                                                std::int64_t jobFormPartId) {
    co_await history->deleteFormPartHistoryData(transaction, jobFormPartId);
    co_await definitions->deleteFormPart(transaction, jobFormPartId);
}

QCoro::Task<Either<AnyFailure, Unit>> FormService::deleteFormPart(std::int64_t jobFormPartId) {
    IQueryExecutor::TransactionAction action = [definitions = definitions_, history = history_,
                                                jobFormPartId](IQueryExecutor& transaction) {
        return deleteFormPartIn(transaction, definitions, history, jobFormPartId);
    };
    co_await database_->transaction(std::move(action));
    co_return Right();
}

QCoro::Task<void> FormService::createRequestForChangeFormPartIn(
    IQueryExecutor& transaction, std::shared_ptr<IFormDefinitionAccess> definitions,
    std::shared_ptr<IFormHistoryDataAccess> history, std::int64_t formId,
    std::optional<QString> adhocFormKey, std::int64_t jobId, quillmere::ValueMap initialData,
    std::optional<std::int64_t> requestForChangeEntityId) {
    // initialData is copied here because the first history row below needs it again; moving it at
    // this point would leave that row without its answers.
    const std::int64_t partId = co_await definitions->ensureFormPartExists(
        transaction, formId, jobId, adhocFormKey, initialData, requestForChangeEntityId);
    // When the store reports that the part already has its history, nothing is inserted, so
    // repeating a request does not put the initial data over later answers.
    if (!co_await history->isLatestFormPartHistoryCreated(transaction, partId, jobId)) {
        co_await history->insertFormPartHistory(transaction, formId, partId, jobId,
                                                std::move(initialData));
    }
}

QCoro::Task<Either<AnyFailure, Unit>> FormService::createRequestForChangeFormPart(
    std::int64_t formId, std::optional<QString> adhocFormKey, std::int64_t jobId,
    quillmere::ValueMap initialData, std::optional<std::int64_t> requestForChangeEntityId) {
    IQueryExecutor::TransactionAction action =
        [definitions = definitions_, history = history_, formId, adhocFormKey, jobId, initialData,
         requestForChangeEntityId](IQueryExecutor& transaction) {
            return createRequestForChangeFormPartIn(transaction, definitions, history, formId,
                                                    adhocFormKey, jobId, initialData,
                                                    requestForChangeEntityId);
        };
    std::optional<AnyFailure> failure;
    // Unlike createFormPart and deleteFormPart, which let exceptions through, this records a
    // std::exception with the crash reporter and returns it as a Left.
    try {
        co_await database_->transaction(std::move(action));
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        failure = AnyFailure(FormEngineFailure(
            QStringLiteral("Error creating request for change form part"), exceptionText(error)));
    }
    if (failure) {
        co_return Left(std::move(*failure));
    }
    co_return Right();
}

QCoro::Task<std::int64_t> FormService::insertJobFormPart(std::int64_t formId, std::int64_t jobId,
                                                         quillmere::ValueMap initialData,
                                                         IQueryExecutor* transaction) {
    // The store's task is returned without being awaited here, so a given transaction must stay
    // valid until the caller has awaited the result.
    IQueryExecutor& executor = transaction ? *transaction : *database_;
    return definitions_->insertJobFormPart(executor, formId, jobId, std::nullopt,
                                           std::move(initialData), std::nullopt);
}

QCoro::Task<std::int64_t> FormService::createAdhocFormByFormId(std::int64_t adhocFormId) {
    DB_Adhoc_Form adhocForm = co_await adhocForms_->getItemById(adhocFormId);
    co_await definitions_->createFormByAdhocForm(std::move(adhocForm));
    co_return adhocFormId;
}

QCoro::Task<bool> FormService::canCreateAdhocJob() {
    // The instance comes from the stored registration, not from the caller as in the list methods
    // below.
    const std::int64_t erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    const std::vector<DB_Adhoc_Form> forms =
        co_await definitions_->getAdhocFormDefinitionList(erpInstanceId);
    co_return !forms.empty();
}

std::vector<AdhocFormModel> FormService::modelsOf(const std::vector<DB_Adhoc_Form>& rows) {
    std::vector<AdhocFormModel> models;
    models.reserve(rows.size());
    for (const DB_Adhoc_Form& row : rows) {
        models.push_back(AdhocFormMapper::toModel(row));
    }
    return models;
}

QCoro::Task<std::vector<AdhocFormModel>> FormService::getAdhocFormDefinitionList(
    std::int64_t erpInstanceId) {
    const std::vector<DB_Adhoc_Form> rows =
        co_await definitions_->getAdhocFormDefinitionList(erpInstanceId);
    co_return modelsOf(rows);
}

QCoro::Task<std::vector<AdhocFormModel>>
FormService::getAdhocFormPartDefinitionListByFormPartKeyList(std::int64_t erpInstanceId,
                                                             QStringList keys) {
    const std::vector<DB_Adhoc_Form> rows =
        co_await definitions_->getAdhocFormDefinitionByAdhocFormKeyList(erpInstanceId,
                                                                        std::move(keys));
    co_return modelsOf(rows);
}

QCoro::Task<QString> FormService::getAdHocPartFormKey(std::int64_t erpInstanceId,
                                                      std::int64_t formId) {
    const DB_Adhoc_Form adhocForm =
        co_await definitions_->getAdhocFormByFormId(formId, erpInstanceId);
    co_return adhocForm.adhocFormKey;
}

QCoro::Task<QString> FormService::getFormDataByJobId(std::int64_t jobId) {
    const DB_Form form = co_await definitions_->getPrimaryFormDefinitionByJobId(jobId);
    const std::optional<DB_JobFormPart> part =
        co_await definitions_->getPrimaryJobFormPart(*database_, form.id, jobId, std::nullopt);
    // Starts from the form's initial data and lets a history row replace it, whatever that row's
    // text is. With no history row and no initial data the result is "{}".
    std::optional<QString> data = form.initialData;
    if (part) {
        const std::optional<QString> latest =
            co_await getFormPartDataByJobFormPartId(jobId, part->id);
        if (latest) {
            data = latest;
        }
    }
    QString answers = data.value_or(kNoAnswers);
    co_return answers;
}

QCoro::Task<std::vector<AdditionalPartData>> FormService::getAdditionalPartDataByJobId(
    std::int64_t erpInstanceId, std::int64_t jobId) {
    const DB_Form form = co_await definitions_->getPrimaryFormDefinitionByJobId(jobId);
    const std::vector<DB_JobFormPart> parts = co_await definitions_->getJobFormPartsByJobId(jobId);
    std::vector<AdditionalPartData> additional;
    for (const DB_JobFormPart& part : parts) {
        // Parts of the primary form are left out by form id. With primary form 5 and parts on
        // forms 5, 8 and 9, where 9 has no history, the result holds one entry, for 8.
        if (part.formId == form.id) {
            continue;
        }
        const std::optional<QString> data = co_await getFormPartDataByJobFormPartId(jobId, part.id);
        QString key;
        // The key stored on the part is preferred; the adhoc form is looked up only when the part
        // has none.
        if (part.adhocFormKey) {
            key = *part.adhocFormKey;
        } else {
            key = co_await getAdHocPartFormKey(erpInstanceId, part.formId);
        }
        // Parts without text are dropped, so the result can be shorter than the job's list of
        // parts. "{}" is not empty and is kept.
        if (data && !data->isEmpty()) {
            additional.push_back({*data, std::move(key)});
        }
    }
    co_return additional;
}

quillmere::FinalData FormService::postProcessDataForServer(
    const QString& data, std::optional<quillmere::MediaPathGuard> guard) {
    return FormEngineManager::getAny()->postProcessDataForServer(data, std::move(guard));
}

quillmere::AdditionalFinalData FormService::postProcessAdditionalDataForServer(
    const AdditionalPartData& part, std::optional<quillmere::MediaPathGuard> guard) {
    quillmere::AdditionalFinalData result;
    // Only the base part of the result is assigned from the shared processing; the key that
    // AdditionalFinalData adds is set separately.
    static_cast<quillmere::FinalData&>(result) =
        postProcessDataForServer(part.data, std::move(guard));
    result.sharedDefinitionKey = part.adhocFormKey;
    return result;
}

// Engine exceptions are recorded and become a Left, while the two post-processing methods above
// let them through.
Either<AnyFailure, QString> FormService::preProcessServerData(const quillmere::Value& nested) {
    try {
        return Right(FormEngineManager::getAny()->preProcessServerData(nested));
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        return Left(AnyFailure(FormEngineFailure(QStringLiteral("Error pre-processing server data"),
                                                 exceptionText(error))));
    }
}

QCoro::Task<Either<DBFailure, Unit>> FormService::insertStagingForm(
    std::vector<JobRecordForms> records) {
    // Equal forms are staged once per call, the first one being kept. The set starts empty each
    // time, so rows staged by earlier calls are not considered here.
    QSet<FormModel> seen;
    std::vector<StagingFormSchemaCompanion> rows;
    const auto add = [&seen, &rows](const FormModel& form) {
        if (!seen.contains(form)) {
            seen.insert(form);
            rows.push_back(form.toFormStagingSchemaCompanion());
        }
    };
    // All the records' own forms go in before those from applyRFC. A record with form 1 and change
    // form 3, then one with form 2 and change form 1, give rows 1, 2, 3, with the repeated 1
    // skipped.
    for (const JobRecordForms& record : records) {
        add(record.form);
    }
    for (const JobRecordForms& record : records) {
        for (const FormModel& form : record.applyRFC()) {
            add(form);
        }
    }
    co_return co_await definitions_->insertStagingForm(std::move(rows));
}

QCoro::Task<Either<DBFailure, Unit>> FormService::syncFormFromStaging() {
    const std::vector<DB_Staging_Form> staged = co_await definitions_->getAllStagingForms();
    std::vector<FormSchemaCompanion> forms;
    forms.reserve(staged.size());
    for (const DB_Staging_Form& row : staged) {
        // Only these five columns are copied; a column added to the staging table has to be added
        // here too to reach the forms.
        FormSchemaCompanion values;
        values.id = row.id;
        values.name = row.name;
        values.definition = row.definition;
        values.isFormPart = row.isFormPart;
        values.isRequestForChange = row.isRequestForChange;
        forms.push_back(std::move(values));
    }
    // The sync is called with an empty list when nothing is staged. Clearing the staging table is
    // a separate call.
    const Either<DBFailure, Unit> synced =
        co_await definitions_->syncFromFromStaging(std::move(forms));
    if (synced.isLeft()) {
        co_return Left(synced.left());
    }
    co_return Right();
}

QCoro::Task<void> FormService::clearStagingFormTable() {
    return definitions_->deleteStagingFormTable();
}

QCoro::Task<void> FormService::cleanUnreferencedForms() {
    return definitions_->cleanUnreferencedForms();
}

}  // namespace tarnwell
