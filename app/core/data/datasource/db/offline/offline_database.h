#pragma once

#include "lazy_database.h"

namespace tarnwell {

// The one database of the application: the encrypted file in the support folder.
class OfflineDatabase : public LazyDatabase {
public:
    static constexpr int kSchemaVersion = 19;

    using LazyDatabase::LazyDatabase;

    // The database over the lazily opened connection, as the service locator builds it.
    static std::shared_ptr<OfflineDatabase> openConnection();
};

}  // namespace tarnwell
