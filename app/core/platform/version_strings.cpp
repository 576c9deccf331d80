/*
 * Looks a key up table by table and returns the first hit, so ProductName is first sought as
 * \StringFileInfo\040904e4\ProductName.
 */
#include "version_strings.h"

namespace tarnwell {

std::optional<QString> VersionStrings::value(const QString& key) const {
    for (const char* table : {"040904e4", "040904b0"}) {
        const QString subBlock = QStringLiteral("\\StringFileInfo\\%1\\%2").arg(table, key);
        if (auto found = platform_.versionResourceValue(subBlock)) {
            return found;
        }
    }
    return std::nullopt;
}

}  // namespace tarnwell
