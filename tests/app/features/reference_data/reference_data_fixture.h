#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <initializer_list>

#include "core/data/datasource/db/offline/offline_database.h"
#include "core/data/datasource/db/tables/table_fixture.h"
#include "core/utils/service_locator.h"
#include "core/utils/shared_preferences.h"
#include "features/authentication/data/registration_local_storage.h"

namespace tarnwell::testing {

// The reference tables of one encrypted file, reached through the locator as the application
// reaches them, and a device registered to ERP instance 7. Each test starts with the tables it
// names empty.
class ReferenceDataTest : public TableTest {
public:
    static constexpr std::int64_t kErpInstance = 7;
    static constexpr std::int64_t kOtherErpInstance = 8;

protected:
    void SetUp() override {
        ASSERT_TRUE(settings_.isValid());
        SharedPreferences::instance().load(settings_.path());
        SharedPreferences::instance().setInt(RegistrationLocalStorage::kErpInstanceId,
                                             kErpInstance);
        RegistrationLocalStorage::openStore();
        sl().reset();
        sl().registerSingleton<OfflineDatabase>(sharedDb());
    }
    void TearDown() override {
        sl().reset();
        RegistrationLocalStorage::closeStore();
        SharedPreferences::instance().unload();
    }

    static void emptyTables(std::initializer_list<const char*> tables) {
        for (const char* table : tables) {
            empty(QString::fromLatin1(table));
            empty(QStringLiteral("staging_") + QString::fromLatin1(table));
        }
    }

    // No registration stored: the ERP instance id is gone.
    static void forgetErpInstance() {
        SharedPreferences::instance().remove(RegistrationLocalStorage::kErpInstanceId);
    }

private:
    QTemporaryDir settings_;
};

}  // namespace tarnwell::testing
