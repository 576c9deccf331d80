/*
 * Loads a folder's font files in name order and collects the family names that Qt reports for
 * them.
 */
#include "app_fonts.h"

#include <QDebug>
#include <QDir>
#include <QFontDatabase>

namespace tarnwell {

QStringList AppFonts::load(const QString& folder) {
    QStringList families;
    const QStringList files = QDir(folder).entryList(
        {QStringLiteral("*.woff"), QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files,
        QDir::Name);
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(QDir(folder).filePath(file));
        // Qt gives -1 for a font it cannot load; the remaining files are still tried.
        if (id < 0) {
            qWarning().noquote() << "The font file" << file << "could not be loaded";
            continue;
        }
        for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
            // Several files often share one family, such as a regular and a bold cut; its name is
            // listed once.
            if (!families.contains(family)) {
                families << family;
            }
        }
    }
    return families;
}

}  // namespace tarnwell
