#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "quillmere/src/core/date_time.h"

namespace quillmere {

// Writes date-times in the locale en_NZ with a display format: pieces joined by "|" are written
// one after the other, separated by a blank. A piece that is a named skeleton ("yMd", "jm",
// "yMMMMd", ...) takes the locale's pattern for it; any other piece is a date pattern of its own
// ("dd/MM/yyyy HH:mm"). A piece the formatter cannot read at all is shown as it stands.
class DatePatternFormat final {
public:
    explicit DatePatternFormat(const QString& format);
    ~DatePatternFormat();
    DatePatternFormat(const DatePatternFormat&) = delete;
    DatePatternFormat& operator=(const DatePatternFormat&) = delete;

    // In the value's own fields, whatever the machine's time zone; years of any size.
    QString format(const DateTime& value) const;
    // The locale's pattern for a named skeleton; none for any other text.
    static std::optional<QString> skeletonPattern(const QString& skeleton);

private:
    struct Piece;
    std::vector<std::unique_ptr<Piece>> pieces_;
};

}  // namespace quillmere
