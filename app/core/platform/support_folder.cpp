/*
 * Derives the support folder's path from the version resource and creates it on request. path
 * cleans both names with sanitiseName and falls back on the executable's name for the product;
 * resolve adds the disk work.
 */
#include "support_folder.h"

#include <QDir>
#include <QFileInfo>

#include "version_strings.h"

namespace tarnwell {

namespace {

QString withoutTrailing(QString text, bool (*shouldDrop)(QChar)) {
    while (!text.isEmpty() && shouldDrop(text.back())) {
        text.chop(1);
    }
    return text;
}

}  // namespace

QString SupportFolder::sanitiseName(const QString& name) {
    QString result = name;
    for (QChar& character : result) {
        if (QStringLiteral("<>:\"/\\|?*").contains(character)) {
            character = QLatin1Char('_');
        }
    }
    // Spaces go before dots, so "Acme Ltd. " becomes "Acme Ltd"; the other way round its dot would
    // stay.
    result = withoutTrailing(result, [](QChar c) { return c.isSpace(); });
    result = withoutTrailing(result, [](QChar c) { return c == QLatin1Char('.'); });
    return result.left(kMaxNameLength);
}

QString SupportFolder::path(const IPlatform& platform) {
    const VersionStrings strings(platform);
    const QString company = sanitiseName(strings.value(QStringLiteral("CompanyName")).value_or(""));
    QString product = sanitiseName(strings.value(QStringLiteral("ProductName")).value_or(""));
    if (product.isEmpty()) {
        // An executable named survey.tool.exe gives survey.tool, as only the last suffix is
        // dropped.
        product = QFileInfo(platform.executablePath()).completeBaseName();
    }
    QString folder = platform.roamingAppDataFolder();
    // Without a company the product folder sits directly under the roaming folder.
    if (!company.isEmpty()) {
        folder += QLatin1Char('/') + company;
    }
    return folder + QLatin1Char('/') + product;
}

QString SupportFolder::resolve(const IPlatform& platform) {
    const QString folder = path(platform);
    // A path of 261 characters or more is returned without being created.
    if (folder.size() <= kMaxPathLength && !QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
    }
    return folder;
}

}  // namespace tarnwell
