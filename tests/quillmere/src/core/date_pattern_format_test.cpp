#include <gtest/gtest.h>

#include "quillmere/src/core/date_pattern_format.h"

namespace quillmere {
namespace {

struct FormatCase {
    const char* format;
    DateTime value;
    QString shown;
};

// The locale's time patterns put a narrow no-break space before "am" and "pm".
TEST(DatePatternFormatTest, WritesSkeletonsAndPatternsInEnNz) {
    const DateTime afternoon = DateTime::local(2024, 5, 1, 14, 45, 10);
    const std::vector<FormatCase> cases = {
        {"yMd", afternoon, "1/05/2024"},
        {"jm", afternoon, QString::fromUtf8(u8"2:45\u202Fpm")},
        {"yMd|jm", afternoon, QString::fromUtf8(u8"1/05/2024 2:45\u202Fpm")},
        {"yMMMMd", afternoon, "1 May 2024"},
        {"dd/MM/yyyy|HH:mm:ss", afternoon, "01/05/2024 14:45:10"},
        {"EEEE", afternoon, "Wednesday"},
        // Years outside 1900..9999 are shown as they are, in the proleptic Gregorian calendar.
        {"yMd", DateTime::local(1850, 2, 3), "3/02/1850"},
        {"yMd", DateTime::local(1200, 3, 1), "1/03/1200"},
        {"yMd", DateTime::local(12000, 7, 4), "4/07/12000"},
        // UTC values are shown in their own fields, whatever the machine's zone.
        {"HH:mm", DateTime::utc(2024, 5, 1, 23, 5), "23:05"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(DatePatternFormat(QString::fromUtf8(c.format)).format(c.value), c.shown)
            << c.format;
    }
}

TEST(DatePatternFormatTest, UnreadableFormatsNeverFail) {
    const DateTime value = DateTime::local(2024, 5, 1, 14, 45);
    for (const char* format : {"", "'", "qqqq'x", "bogus text!", "|", "||yMd", "{}[]"}) {
        const QString shown = DatePatternFormat(QString::fromUtf8(format)).format(value);
        EXPECT_FALSE(shown.contains(QChar(0))) << format;
    }
    EXPECT_EQ(DatePatternFormat(QStringLiteral("'at' h")).format(value), "at 2");
}

TEST(DatePatternFormatTest, OnlyNamedSkeletonsTakeTheLocalePattern) {
    EXPECT_EQ(DatePatternFormat::skeletonPattern(QStringLiteral("yMd")), "d/MM/y");
    EXPECT_FALSE(DatePatternFormat::skeletonPattern(QStringLiteral("dd/MM/yyyy")));
    EXPECT_FALSE(DatePatternFormat::skeletonPattern(QStringLiteral("yMdjm")));
}

}  // namespace
}  // namespace quillmere
