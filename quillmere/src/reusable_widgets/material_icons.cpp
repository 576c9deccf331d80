/*
 * Loads the icon font on first use and hands it out by pixel size.
 */
#include "quillmere/src/reusable_widgets/material_icons.h"

#include <QFontDatabase>
#include <QStringList>

namespace quillmere {

namespace {

const char* const kMaterialIconFontFile =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

QString loadMaterialIconFamily() {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kMaterialIconFontFile));
    if (id >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            return families.first();
        }
    }
    return QString();
}

}  // namespace

const QString& MaterialIcons::family() {
    // Loaded once per process; a failed load is kept too, as an empty name, and is not tried
    // again.
    static const QString loaded = loadMaterialIconFamily();
    return loaded;
}

bool MaterialIcons::isAvailable() {
    return !family().isEmpty();
}

QFont MaterialIcons::font(int pixelSize) {
    QFont font;
    if (isAvailable()) {
        font.setFamilies({family()});
    }
    // Qt refuses pixel sizes of zero or less.
    font.setPixelSize(qMax(1, pixelSize));
    // Without merging, a glyph the font lacks is not borrowed from another font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace quillmere
