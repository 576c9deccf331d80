#pragma once

#include "core/data/entity_mapper.h"
#include "core/features/user/domain/entities/user.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

using UserEntityMapper = EntityMapper<User, DB_User, UserSchemaCompanion>;

// A user row and its entity; a stored user always gets its id from the table.
class UserMapper final : public UserEntityMapper {
public:
    User toEntity(const DB_User& row) const override { return User(row.id, row.oid, row.name); }
    UserSchemaCompanion toUpdateCompanion(const User& user) const override {
        return UserSchemaCompanion::insert(user.oid(), user.name());
    }
};

}  // namespace tarnwell
