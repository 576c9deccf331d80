#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "business_data_access.h"
#include "core/data/datasource/remote/rest_api.h"
#include "core/error/exception.h"
#include "core/utils/crash_reporter.h"
#include "dataset_download_failures.h"
#include "dataset_page_query.h"
#include "features/data_synchronisation_management/domain/i_business_data_service.h"
#include "models/business_data_api_response.h"

namespace tarnwell {

namespace business_data_service {

// A page's envelope, read with every key type-checked; records are left to the dataset.
struct PageEnvelope {
    QString version;
    int statusCode;
    QString message;
    DateTime timestamp;
    std::optional<QString> nextRequestToken;
    const Json* records;  // in the body read; every element an object
};

// Throws JsonTypeError naming the key at fault.
PageEnvelope readEnvelope(const Json& body);
// A reply body with nothing in it but white space.
bool isEmptyBody(const HttpResponse& response);
// A page that hands back the token it was asked with would page for ever: throws JsonTypeError
// naming the token.
[[noreturn]] void refuseRepeatedToken(const QString& token);
// What a full download ends with when no page brought the server's time.
QString missingTimestampError();
// The sync-control values of a completed download, with the stored registration's ERP instance
// and user; none of either stored throws std::logic_error.
SyncControlSchemaCompanion syncControlValues(std::optional<std::int64_t> id, std::int64_t datasetId,
                                             DateTime lastSyncDate);
// The stored registration's ERP instance id; throws std::logic_error when none is stored.
std::int64_t currentErpInstanceId();
// The task's outcome; an error it throws is reported and ends as "Error downloading data." with
// the error's text. Never throws.
[[nodiscard]] QCoro::Task<SynchronisationOutcome> reportingErrors(
    QCoro::Task<SynchronisationOutcome> task);

}  // namespace business_data_service

// The one download engine of every reference dataset: each page of the server's reply goes into
// the staging table; only after the last page are the staged rows copied into the live table,
// together with the dataset's sync-control row, in one transaction. A failure part-way leaves
// the live rows and the sync date as they were; staging may keep the pages read so far.
//
// A dataset supplies the three converters; the access, the client and the path are fixed at
// construction. The access and the client must outlive every task started.
template <typename Model, typename Primary, typename Staging>
class BusinessDataService : public IBusinessDataService<Model, Primary, Staging> {
public:
    using Base = IBusinessDataService<Model, Primary, Staging>;
    using typename Base::PrimaryValues;
    using typename Base::Records;
    using typename Base::StagingValues;
    using DataAccess = BusinessDataAccess<Primary, Staging>;

    BusinessDataService(std::shared_ptr<const DataAccess> dataAccess,
                        std::shared_ptr<RestApiClient> restApi, QString path)
        : dataAccess_(std::move(dataAccess)),
          restApi_(std::move(restApi)),
          path_(std::move(path)) {}

    DatasetName datasetName() const override { return dataAccess_->datasetName(); }
    const DataAccess& dataAccess() const { return *dataAccess_; }
    const QString& path() const { return path_; }
    const std::shared_ptr<RestApiClient>& restApi() const { return restApi_; }

    // download(), with every error thrown on the way reported and turned into "Error downloading
    // data." with the error's text. Never throws.
    [[nodiscard]] QCoro::Task<SynchronisationOutcome> attemptDownload() override {
        return business_data_service::reportingErrors(download());
    }

    [[nodiscard]] QCoro::Task<SynchronisationOutcome> download() override {
        co_await clearStagingTable();
        const auto record = co_await getLatestDownloadRecord();
        if (record.isLeft()) {
            co_return Left(record.left());
        }
        if (!record.right().syncControl) {
            co_return co_await forceFullDownload();
        }
        TimestampWrapper timestamp;
        SynchronisationOutcome loaded =
            co_await downloadToStaging(timestamp, record.right().lastSyncDate);
        if (loaded.isRight() && timestamp.timestamp) {
            SyncControlSchemaCompanion values = business_data_service::syncControlValues(
                record.right().syncControl->id, record.right().datasetId, *timestamp.timestamp);
            const auto swapped = co_await syncDataFromStagingToPrimaryTable(std::move(values));
            if (swapped.isLeft()) {
                co_return Left(swapped.left());
            }
        }
        co_return loaded;
    }

    // Errors thrown on the way end as "Error downloading data."; never throws.
    [[nodiscard]] QCoro::Task<SynchronisationOutcome> forceFullDownload() override {
        return business_data_service::reportingErrors(replaceFromServer());
    }

    [[nodiscard]] QCoro::Task<SynchronisationOutcome> fullDownloadIntoStaging(
        TimestampWrapper& timestamp) override {
        co_await clearStagingTable();
        const auto record = co_await getLatestDownloadRecord();
        if (record.isLeft()) {
            co_return Left(record.left());
        }
        co_return co_await downloadToStaging(timestamp, std::nullopt);
    }

    // Each page's rows go to the database's worker while the next page is asked for and read, so
    // the server, the reading and the writing overlap. The outcome is that of reading page after
    // page: a failed write ends the download before anything the page after it brought, and no
    // page is written after a failed one.
    [[nodiscard]] QCoro::Task<SynchronisationOutcome> downloadToStaging(
        TimestampWrapper& timestamp, std::optional<DateTime> lastSyncDate) override {
        co_await clearStagingTable();
        std::optional<QString> requestToken;
        QCoro::Task<Either<ApiFailure, HttpResponse>> asking =
            askForPage(requestToken, lastSyncDate);
        std::optional<QCoro::Task<Either<AnyFailure, Unit>>> writing;
        for (;;) {
            std::optional<SynchronisationOutcome> ending;
            std::optional<BusinessDataWrapper<Model>> page;
            {
                const Either<ApiFailure, HttpResponse> reply = co_await std::move(asking);
                page = readPage(reply, requestToken, ending);
            }
            if (writing) {
                const Either<AnyFailure, Unit> written = co_await std::move(*writing);
                writing.reset();
                if (written.isLeft()) {
                    co_return Left(written.left());
                }
            }
            if (!page) {
                SynchronisationOutcome ended = std::move(*ending);
                co_return ended;
            }
            timestamp.timestamp = page->timestamp;
            const bool lastPage = !page->nextRequestToken;
            if (!lastPage) {
                requestToken = std::move(page->nextRequestToken);
                asking = askForPage(requestToken, lastSyncDate);
            }
            writing = insertStagingTable(std::move(page->records));
            page.reset();
            if (lastPage) {
                const Either<AnyFailure, Unit> written = co_await std::move(*writing);
                if (written.isLeft()) {
                    co_return Left(written.left());
                }
                co_return Right(SynchronisationResult());
            }
        }
    }

    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> insertStagingTable(
        Records records) override {
        std::vector<StagingValues> values;
        values.reserve(records.size());
        for (const BusinessDataRecord<Model>& record : records) {
            values.push_back(this->toStagingUpdateCompanion(record.data));
        }
        records.clear();
        co_return co_await dataAccess_->insertStagingTable(std::move(values));
    }

    [[nodiscard]] QCoro::Task<void> clearStagingTable() override {
        return dataAccess_->clearStagingTable();
    }

    [[nodiscard]] QCoro::Task<Either<AnyFailure, LastSynchronisationRecord>>
    getLatestDownloadRecord() override {
        return dataAccess_->getLatestSynchronisationRecord(
            business_data_service::currentErpInstanceId());
    }

    // Any error, also one of reading the staged rows, rolls the transaction back, is reported
    // and gives the dataset's swap failure.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> syncDataFromStagingToPrimaryTable(
        SyncControlSchemaCompanion syncControl, bool isForceFullDownload = false) override {
        QString error;
        try {
            co_await swap(std::move(syncControl), isForceFullDownload);
            co_return Right();
        } catch (const std::exception& thrown) {
            CrashReporter::recordException(thrown);
            error = exceptionText(thrown);
        }
        co_return Left(DatasetDownloadFailures::swapFailed(datasetName(), error));
    }

    // True when toPrimaryUpdateCompanion is PrimaryValues::fromStaging, every staged column
    // copied by name: the swap may then copy the rows inside the database instead of reading
    // them back. Note: a subclass that overrides that converter answers false again.
    virtual bool convertsStagedRowsByCopy() const { return false; }

private:
    // The body of forceFullDownload, whose errors it reports.
    [[nodiscard]] QCoro::Task<SynchronisationOutcome> replaceFromServer() {
        TimestampWrapper timestamp;
        const SynchronisationOutcome loaded = co_await fullDownloadIntoStaging(timestamp);
        if (loaded.isLeft()) {
            co_return loaded;
        }
        const auto record = co_await getLatestDownloadRecord();
        if (record.isLeft()) {
            co_return Left(record.left());
        }
        if (!timestamp.timestamp) {
            co_return Left(DatasetDownloadFailures::downloadError(
                business_data_service::missingTimestampError()));
        }
        std::optional<std::int64_t> id;
        if (record.right().syncControl) {
            id = record.right().syncControl->id;
        }
        SyncControlSchemaCompanion values = business_data_service::syncControlValues(
            id, record.right().datasetId, *timestamp.timestamp);
        const auto swapped = co_await syncDataFromStagingToPrimaryTable(std::move(values), true);
        if (swapped.isLeft()) {
            co_return Left(swapped.left());
        }
        co_return Right(SynchronisationResult());
    }

    [[nodiscard]] QCoro::Task<Either<ApiFailure, HttpResponse>> askForPage(
        const std::optional<QString>& requestToken,
        const std::optional<DateTime>& lastSyncDate) const {
        return restApi_->get(path_, DatasetPageQuery::forPage(requestToken, lastSyncDate));
    }

    // The page a reply brought, or none with what ends the download set. A 304 on the first page
    // is success with nothing staged; on a later page it would leave the pages after it unread,
    // so it fails like any status the loop does not know.
    std::optional<BusinessDataWrapper<Model>> readPage(
        const Either<ApiFailure, HttpResponse>& reply, const std::optional<QString>& requestToken,
        std::optional<SynchronisationOutcome>& ending) const {
        if (reply.isLeft()) {
            ending = Left(AnyFailure(reply.left()));
            return std::nullopt;
        }
        const HttpResponse& response = reply.right();
        if (response.statusCode == 200 && !business_data_service::isEmptyBody(response)) {
            std::optional<AnyFailure> undecodable;
            std::optional<BusinessDataWrapper<Model>> page =
                decodePage(response.body, requestToken, undecodable);
            if (!page) {
                ending = Left(*undecodable);
            }
            return page;
        }
        if (response.statusCode == 304 && !requestToken) {
            ending = Right(SynchronisationResult());
        } else {
            ending = Left(DatasetDownloadFailures::forStatus(datasetName(), response.statusCode));
        }
        return std::nullopt;
    }

    // The page's records converted, or none with the failure set: a page that does not have
    // the page format, a record the dataset refuses, or a page that hands back the token it was
    // asked with. The failure has been reported.
    std::optional<BusinessDataWrapper<Model>> decodePage(const Json& body,
                                                         const std::optional<QString>& requestToken,
                                                         std::optional<AnyFailure>& failure) const {
        try {
            const business_data_service::PageEnvelope envelope =
                business_data_service::readEnvelope(body);
            if (requestToken && envelope.nextRequestToken == requestToken) {
                business_data_service::refuseRepeatedToken(*requestToken);
            }
            BusinessDataWrapper<Model> page{envelope.timestamp, envelope.nextRequestToken, {}};
            page.records.reserve(envelope.records->size());
            for (const Json& record : *envelope.records) {
                page.records.push_back({this->toBusinessDataModel(record)});
            }
            return page;
        } catch (const std::exception& error) {
            CrashReporter::recordException(error);
            failure = DatasetDownloadFailures::undecodablePage(datasetName(), exceptionText(error));
            return std::nullopt;
        }
    }

    // The staged rows into the live table and the sync-control row, in one transaction. Rows
    // that reach the live table unchanged are copied inside the database, without the trip
    // through the converter.
    [[nodiscard]] QCoro::Task<void> swap(SyncControlSchemaCompanion syncControl, bool full) {
        std::shared_ptr<std::vector<PrimaryValues>> live;
        if (!convertsStagedRowsByCopy() || !dataAccess_->canCopyStagingIntoPrimaryTable()) {
            const std::vector<Staging> staged = co_await dataAccess_->getAllStagingTableObjects();
            live = std::make_shared<std::vector<PrimaryValues>>();
            live->reserve(staged.size());
            for (const Staging& row : staged) {
                live->push_back(this->toPrimaryUpdateCompanion(row));
            }
        }
        std::shared_ptr<const DataAccess> access = dataAccess_;
        IQueryExecutor::TransactionAction action = [access, live, syncControl,
                                                    full](IQueryExecutor& transaction) {
            return writeLive(access, transaction, live, syncControl, full);
        };
        co_await dataAccess_->executeInTransaction(std::move(action));
    }

    // The converted rows, or without any the staged rows copied.
    [[nodiscard]] static QCoro::Task<void> writeLive(
        std::shared_ptr<const DataAccess> access, IQueryExecutor& transaction,
        std::shared_ptr<std::vector<PrimaryValues>> live, SyncControlSchemaCompanion syncControl,
        bool full) {
        co_await access->prepareLiveTableWrite(transaction);
        if (full) {
            co_await access->clearPrimaryTable(transaction);
        }
        if (live) {
            co_await access->insertPrimaryTable(transaction, std::move(*live));
        } else {
            co_await access->insertPrimaryTableFromStaging(transaction);
        }
        co_await access->updateSyncController(transaction, std::move(syncControl));
    }

    std::shared_ptr<const DataAccess> dataAccess_;
    std::shared_ptr<RestApiClient> restApi_;
    QString path_;
};

}  // namespace tarnwell
