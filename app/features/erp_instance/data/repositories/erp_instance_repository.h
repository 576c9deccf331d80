#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>
#include <vector>

#include "core/data/i_simplified_repository.h"
#include "features/erp_instance/data/datasources/erp_instance_api_datasource.h"
#include "features/erp_instance/data/datasources/erp_instance_db_manager.h"
#include "features/erp_instance/data/mappers/erp_instance_entity_mapper.h"

namespace tarnwell {

class ErpInstanceRepository
    : public ISimplifiedRepository<ErpInstance, DB_ErpInstance, ErpInstanceSchemaCompanion> {
public:
    static inline const QString kListFailed =
        QStringLiteral("The ERP instance list could not be fetched.");

    ErpInstanceRepository(std::shared_ptr<ErpInstanceDbManager> manager,
                          std::shared_ptr<ErpInstanceMapper> mapper,
                          std::shared_ptr<ApiDatasource<ErpInstance>> api)
        : ISimplifiedRepository(manager, mapper),
          instances_(std::move(manager)),
          api_(std::move(api)) {}

    // The instances the account may use, by tenant name and then code, each named by its code
    // for the picker. A server that cannot be reached or fails gives a Left; a 401 has signed
    // the user out and gives an empty list.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, std::vector<ErpInstance>>> getList();
    // Never a Left: a database error is thrown.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, std::optional<ErpInstance>>> getOptionalByCode(
        QString code);

    // The picker's order: tenant names text against text by code unit, entries without one
    // last, then codes the same way.
    static std::vector<ErpInstance> inPickerOrder(std::vector<ErpInstance> instances);

private:
    std::shared_ptr<ErpInstanceDbManager> instances_;
    std::shared_ptr<ApiDatasource<ErpInstance>> api_;
};

}  // namespace tarnwell
