/*
 * Maps an entity to its companion, hands that to the table's manager and folds the outcome into an
 * Either: the new id on the Right, a DBFailure on the Left. The errors caught on the way are
 * recorded with the crash reporter and end here, so callers branch on the result.
 */
#pragma once

#include <QCoroTask>
#include <memory>

#include "core/data/datasource/db/offline/drift_db_manager.h"
#include "core/data/datasource/db/offline/invalid_data_exception.h"
#include "core/data/entity_mapper.h"
#include "core/domain/either.h"
#include "core/error/any_failure.h"
#include "core/error/failures.h"
#include "core/utils/crash_reporter.h"

namespace tarnwell {

// The base of a repository over one table: inserts entities through the table's manager.
template <typename Entity, typename Row, typename Companion>
class ISimplifiedRepository {
public:
    static inline const DBFailure kInvalidDataFailure{
        QStringLiteral("Insert failed due to invalid data")};

    ISimplifiedRepository(std::shared_ptr<DriftDBManager<Companion>> manager,
                          std::shared_ptr<EntityMapper<Entity, Row, Companion>> mapper)
        : manager_(std::move(manager)), mapper_(std::move(mapper)) {}
    virtual ~ISimplifiedRepository() = default;

    // The new row's id. A mapper error is not caught; the database's are failures.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, std::int64_t>> insert(
        Entity entity, InsertMode mode = InsertMode::insert) {
        // Stays outside the try block: inside it, a mapper's Exception would be reported as a
        // failure of the database.
        Companion companion = mapper_->toUpdateCompanion(entity);
        try {
            const std::int64_t id = co_await manager_->insert(std::move(companion), mode);
            co_return Right(id);
        } catch (const InvalidDataException& error) {
            CrashReporter::recordException(error);
            // The failure is the same fixed one for each invalid row and has no detail of the
            // error; the handler below also passes on the error's text.
            co_return Left(kInvalidDataFailure);
        } catch (const Exception& error) {
            CrashReporter::recordException(error);
            co_return Left(
                DBFailure(QStringLiteral("Unknown database exception"), error.toString()));
        }
    }

protected:
    std::shared_ptr<DriftDBManager<Companion>> manager_;
    std::shared_ptr<EntityMapper<Entity, Row, Companion>> mapper_;
};

}  // namespace tarnwell
