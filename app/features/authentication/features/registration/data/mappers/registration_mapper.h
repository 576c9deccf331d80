#pragma once

#include <QString>
#include <optional>

#include "core/data/entity_mapper.h"
#include "features/authentication/features/registration/domain/entities/registration.h"
#include "features/authentication/features/registration/domain/models/registration_model.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

using RegistrationEntityMapper =
    EntityMapper<Registration, DB_Registration, RegistrationSchemaCompanion>;

// A registration row and its entity. The map centre is stored as the compact JSON of a point
// geometry, latitude first, so that it reads back exactly.
class RegistrationMapper final : public RegistrationEntityMapper {
public:
    // Only what the row holds; no zoom without a centre.
    Registration toEntity(const DB_Registration& row) const override;
    // With the user's, ERP instance's and tenant's ids, codes and names; the row id is left out.
    Registration fromModel(const RegistrationModel& model) const;
    // A new row for a registration that has its user and ERP instance ids (std::invalid_argument
    // otherwise); the flag and the id are left to the table.
    RegistrationSchemaCompanion toUpdateCompanion(const Registration& registration) const override;

    static QString centreText(double latitude, double longitude);
    // Text that is not such a point throws.
    static std::pair<double, double> centreOf(const QString& text);
};

}  // namespace tarnwell
