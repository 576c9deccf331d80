/*
 * Checks that the base mapper's toEntityOrNull leaves an empty row alone and passes a present one
 * to the subclass's toEntity. A counting mapper makes the difference visible, since the result
 * alone would not show a needless call.
 */
#include "core/data/entity_mapper.h"

#include <gtest/gtest.h>

#include <QString>

namespace tarnwell {
namespace {

struct Row {
    int id;
    QString name;
};
struct MappedEntity {
    int id;
    QString name;
    bool operator==(const MappedEntity&) const = default;
};
struct Companion {
    int id;
};

class CountingMapper : public EntityMapper<MappedEntity, Row, Companion> {
public:
    MappedEntity toEntity(const Row& row) const override {
        ++toEntityCalls;
        return {row.id, row.name};
    }
    Companion toUpdateCompanion(const MappedEntity& entity) const override { return {entity.id}; }

    // Mutable because toEntity is const in the interface yet has to count its calls.
    mutable int toEntityCalls = 0;
};

TEST(EntityMapperTest, NoRowGivesNothingWithoutCallingToEntity) {
    CountingMapper mapper;
    // A bare nullopt and an empty optional of Row are both tried, as callers may pass either form.
    EXPECT_EQ(mapper.toEntityOrNull(std::nullopt), std::nullopt);
    EXPECT_EQ(mapper.toEntityOrNull(std::optional<Row>()), std::nullopt);
    EXPECT_EQ(mapper.toEntityCalls, 0);
}

TEST(EntityMapperTest, ARowIsMappedWithToEntity) {
    CountingMapper mapper;
    EXPECT_EQ(mapper.toEntityOrNull(Row{7, QStringLiteral("Kestrane")}),
              MappedEntity(7, QStringLiteral("Kestrane")));
    EXPECT_EQ(mapper.toEntityCalls, 1);
}

}  // namespace
}  // namespace tarnwell
