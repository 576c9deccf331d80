/*
 * Gathers what is needed to open the offline database: first the encryption service, then the
 * passphrase it keeps, then the file's path and the library candidates.
 */
#include "database_opener.h"

#include <QDir>
#include <QLoggingCategory>

#include "core/platform/platform.h"
#include "core/platform/support_folder.h"
#include "core/services/encryption/i_encryption_service.h"
#include "core/utils/service_locator.h"

Q_LOGGING_CATEGORY(databaseLog, "tarnwell.database")

namespace tarnwell {

DatabaseOpener::DatabaseOpener(QStringList libraryCandidates)
    : libraryCandidates_(std::move(libraryCandidates)) {
}

QCoro::Task<DatabaseConnectionSettings> DatabaseOpener::connectionSettings() {
    // Must come before get(), since the service is registered as an asynchronous singleton and may
    // still be initialising.
    co_await sl().waitUntilReady<IEncryptionService>();
    std::shared_ptr<IEncryptionService> encryption = sl().get<IEncryptionService>();
    const QString name = QString::fromLatin1(kPassphraseName);
    DatabaseConnectionSettings settings;
    settings.passphrase = co_await encryption->readOrCreateValue(name, kPassphraseLength);
    settings.path =
        QDir(SupportFolder::resolve(Platform::current())).filePath(QString::fromLatin1(kFileName));
    settings.libraryCandidates = libraryCandidates_;
    // Shared by all openers, so the path is logged once per run: the exchange gives false the
    // first time and true afterwards.
    static bool pathShown = false;
    if (!std::exchange(pathShown, true)) {
        qCDebug(databaseLog).noquote() << "Offline database path:" << settings.path;
    }
    co_return settings;
}

}  // namespace tarnwell
