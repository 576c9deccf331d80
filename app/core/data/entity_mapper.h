#pragma once

#include <optional>

namespace tarnwell {

// Converts between an entity and its stored row, and gives the table's insert-and-update values
// for an entity.
template <typename Entity, typename Row, typename Companion>
class EntityMapper {
public:
    virtual ~EntityMapper() = default;

    virtual Entity toEntity(const Row& row) const = 0;
    virtual Companion toUpdateCompanion(const Entity& entity) const = 0;

    std::optional<Entity> toEntityOrNull(const std::optional<Row>& row) const {
        if (!row) {
            return std::nullopt;
        }
        return toEntity(*row);
    }
};

}  // namespace tarnwell
