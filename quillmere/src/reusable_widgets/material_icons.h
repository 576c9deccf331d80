#pragma once

#include <QFont>
#include <QString>

namespace quillmere {

// Glyphs of the Material icon font, asked for by name: the font turns a glyph's name into the
// glyph. The font comes with the system (Debian's Material Design icon font package).
class MaterialIcons {
public:
    static inline const QString kClear = QStringLiteral("clear");
    static inline const QString kClose = QStringLiteral("close");
    static inline const QString kSearch = QStringLiteral("search");
    static inline const QString kCalendarMonth = QStringLiteral("calendar_month");
    // The filled clock.
    static inline const QString kSchedule = QStringLiteral("schedule");
    static inline const QString kWarningAmber = QStringLiteral("warning_amber");

    // The icon font at a pixel size; the platform's default font when the icon font is missing.
    static QFont font(int pixelSize);
    // Whether the icon font could be loaded.
    static bool isAvailable();

private:
    static const QString& family();
};

}  // namespace quillmere
