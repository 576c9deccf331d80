#pragma once

#include <QCoroTask>
#include <vector>

#include "features/contact/domain/models/contact_with_type_model.h"

namespace tarnwell {

// The contacts that the read gives, or none after the error that ended it went to the crash
// reporter: a record's details still open when one of its contacts cannot be read or decoded.
[[nodiscard]] QCoro::Task<std::vector<ContactWithTypeModel>> contactsOrNoneReported(
    QCoro::Task<std::vector<ContactWithTypeModel>> read);

}  // namespace tarnwell
