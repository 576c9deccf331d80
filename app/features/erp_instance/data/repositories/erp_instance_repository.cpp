/*
 * Gets the ERP instances from the server in picker order, and looks stored ones up by code in the
 * local table. The list path turns an ApiException into a Left, while the lookup path catches
 * nothing.
 */
#include "erp_instance_repository.h"

#include <algorithm>

#include "core/error/api_exception.h"

namespace tarnwell {

namespace {

// Codes decide only between equal tenant names, two missing names counting as equal. For example,
// ("A", "z") sorts before ("B", "a"), and both before (none, "a").
bool comesBefore(const ErpInstance& a, const ErpInstance& b) {
    if (a.tenantName() != b.tenantName()) {
        if (!a.tenantName() || !b.tenantName()) {
            return a.tenantName().has_value();
        }
        return *a.tenantName() < *b.tenantName();
    }
    return a.code() < b.code();
}

}  // namespace

std::vector<ErpInstance> ErpInstanceRepository::inPickerOrder(std::vector<ErpInstance> instances) {
    std::stable_sort(instances.begin(), instances.end(), comesBefore);
    std::vector<ErpInstance> listed;
    listed.reserve(instances.size());
    for (const ErpInstance& instance : instances) {
        // The code is passed twice because it also serves as the name shown; the name sent by the
        // server is dropped here.
        listed.emplace_back(std::nullopt, std::nullopt, instance.code(), instance.code(),
                            instance.tenantName());
    }
    return listed;
}

QCoro::Task<Either<AnyFailure, std::vector<ErpInstance>>> ErpInstanceRepository::getList() {
    std::optional<ApiException> failure;
    std::vector<ErpInstance> instances;
    try {
        instances = co_await api_->getEntityList();
    } catch (const ApiException& error) {
        // Other exception types are not caught and leave through the task.
        failure = error;
    }
    if (failure) {
        co_return Left(ApiFailure(kListFailed, failure->message(), failure->responseCode()));
    }
    std::vector<ErpInstance> listed = inPickerOrder(std::move(instances));
    co_return Right(std::move(listed));
}

QCoro::Task<Either<AnyFailure, std::optional<ErpInstance>>>
ErpInstanceRepository::getOptionalByCode(QString code) {
    const std::optional<DB_ErpInstance> row =
        co_await instances_->getOptionalByCode(std::move(code));
    std::optional<ErpInstance> instance = mapper_->toEntityOrNull(row);
    co_return Right(std::move(instance));
}

}  // namespace tarnwell
