/*
 * Converts the text of a track file to KML and puts the result, with a copy of the track file,
 * into a folder. The conversion goes run by run and piece by piece: a piece that decodes to a
 * record is handed to appendKmlRecord, which adds its time and position to the one string that the
 * helpers append to. A single LocalMinuteOffsets serves the whole conversion, so runs share the
 * zone offsets already looked up. Export reads the file once, then replaces the KML file and after
 * it the copy, and stops at the first failure.
 */
#include "quillmere/src/custom_widgets/map/track_kml_export.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <array>
#include <string>
#include <unordered_map>

#include "quillmere/src/core/date_time.h"
#include "quillmere/src/custom_widgets/map/track_file_parser.h"

namespace quillmere {

namespace {

constexpr qint64 kKmlMicrosPerMinute = 60'000'000;

// XML text of a text taken from a track file: markup characters escaped, and the characters that
// XML cannot carry at all replaced.
void appendXmlText(std::string& kml, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                kml += "&amp;";
                break;
            case '<':
                kml += "&lt;";
                break;
            case '>':
                kml += "&gt;";
                break;
            default:
                // Without the cast, a signed char would make the bytes of multi-byte UTF-8
                // characters negative, and so below 0x20, and they would be replaced too.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
                    // U+FFFD, the replacement character, in UTF-8.
                    kml += "\xEF\xBF\xBD";
                } else {
                    kml += c;
                }
        }
    }
}

// Local wall-clock times to UTC. Records come about a second apart, so the zone's offset is
// looked up once per minute of wall-clock time, unless the offset changes within that minute.
class LocalMinuteOffsets {
public:
    // The UTC instant of the wall-clock fields.
    qint64 utcMicros(int year, int month, int day, int hour, int minute, int second,
                     int millisecond) {
        // The local fields are read as if they were UTC, which gives a plain count to subtract the
        // offset from: 12:30:15 in a zone two hours ahead, less 7,200,000,000 microseconds, is
        // 10:30:15 UTC.
        const qint64 wall = DateTime::utc(year, month, day, hour, minute, second, millisecond)
                                .microsecondsSinceEpoch();
        const qint64 minuteKey = wall / kKmlMicrosPerMinute;
        if (const auto found = offsets_.find(minuteKey); found != offsets_.end()) {
            return wall - found->second;
        }
        const qint64 atStart = offsetAt(year, month, day, hour, minute, 0, 0);
        const qint64 atEnd = offsetAt(year, month, day, hour, minute, 59, 999);
        // Equal offsets at both ends of the minute are taken to hold for all of it. In a minute
        // where they differ nothing is stored, so each of its records is worked out from its own
        // second and millisecond.
        if (atStart == atEnd) {
            offsets_.emplace(minuteKey, atStart);
            return wall - atStart;
        }
        return wall - offsetAt(year, month, day, hour, minute, second, millisecond);
    }

private:
    // The same fields read as UTC, less the fields read as local time: positive where local time
    // is ahead of UTC.
    static qint64 offsetAt(int year, int month, int day, int hour, int minute, int second,
                           int millisecond) {
        return DateTime::utc(year, month, day, hour, minute, second, millisecond)
                   .microsecondsSinceEpoch()
               - DateTime::local(year, month, day, hour, minute, second, millisecond)
                     .microsecondsSinceEpoch();
    }

    // Wall-clock minute since the epoch to the zone's offset in microseconds.
    std::unordered_map<qint64, qint64> offsets_;
};

// Reads exactly count digits; a sign or a blank makes it false, and value then holds only the
// digits before it. There is no bounds check, so the caller must know that the text reaches at +
// count.
bool digitsAt(std::string_view text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t index = at; index < at + count; ++index) {
        if (text[index] < '0' || text[index] > '9') {
            return false;
        }
        value = value * 10 + (text[index] - '0');
    }
    return true;
}

// Fills the field from its last digit back, so that short values get leading zeros: 7 in width 3
// gives 007. The value must not be negative, the width must not exceed 8, and digits beyond the
// width are lost.
void appendDigits(std::string& text, int value, int width) {
    std::array<char, 8> digits{};
    for (int index = width - 1; index >= 0; --index) {
        digits[index] = char('0' + value % 10);
        value /= 10;
    }
    text.append(digits.data(), width);
}

// yyyy-MM-ddTHH:mm:ss.SSSZ of a UTC instant within years 0 to 9999.
void appendUtcMillisecondText(std::string& text, const DateTime& utc) {
    appendDigits(text, utc.year(), 4);
    text += '-';
    appendDigits(text, utc.month(), 2);
    text += '-';
    appendDigits(text, utc.day(), 2);
    text += 'T';
    appendDigits(text, utc.hour(), 2);
    text += ':';
    appendDigits(text, utc.minute(), 2);
    text += ':';
    appendDigits(text, utc.second(), 2);
    text += '.';
    appendDigits(text, utc.millisecond(), 3);
    text += 'Z';
}

// The UTC text of a record's time: the recorders' "yyyy-MM-dd HH:mm:ss.SSS" read directly, any
// other text as stored dates are read. False when it does not read as a date.
bool appendUtcTime(std::string& kml, const TrackRecordMember& time, LocalMinuteOffsets& offsets) {
    if (!time.isText) {
        return false;
    }
    const std::string_view text = time.text;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    // The length test has to come first, as the fixed positions after it are read unchecked. A
    // text that fails any part, such as one with second 60, is still offered to the general parser
    // below.
    const bool written = text.size() == 23 && text[4] == '-' && text[7] == '-' && text[10] == ' '
                         && text[13] == ':' && text[16] == ':' && text[19] == '.'
                         && digitsAt(text, 0, 4, year) && digitsAt(text, 5, 2, month)
                         && digitsAt(text, 8, 2, day) && digitsAt(text, 11, 2, hour)
                         && digitsAt(text, 14, 2, minute) && digitsAt(text, 17, 2, second)
                         && digitsAt(text, 20, 3, millisecond) && month >= 1 && month <= 12
                         && day >= 1 && day <= 31 && hour <= 23 && minute <= 59 && second <= 59;
    if (written) {
        const qint64 utc = offsets.utcMicros(year, month, day, hour, minute, second, millisecond);
        const DateTime instant = DateTime::fromMicrosecondsSinceEpoch(utc, true);
        // The shift to UTC can leave the four-digit years: 0000-01-01 00:30 in a zone an hour
        // ahead falls in the year before 0.
        if (instant.year() >= 0 && instant.year() <= 9999) {
            appendUtcMillisecondText(kml, instant);
            return true;
        }
    }
    const std::optional<DateTime> parsed = DateTime::tryParse(QString::fromStdString(time.text));
    if (!parsed) {
        return false;
    }
    kml += parsed->toUtc().toIso8601String().toStdString();
    return true;
}

void appendKmlRecord(std::string& kml, const TrackRecordFields& record,
                     LocalMinuteOffsets& offsets) {
    if (!record.latitude || !record.longitude || !record.altitude || !record.time) {
        return;
    }
    // The length before the opening tag, so that a time that cannot be read takes the tag back
    // out. In a gx:Track the when and coord elements are matched by their order, so a when without
    // its coord would pair later times with the wrong places.
    const std::size_t start = kml.size();
    kml += "        <when>";
    if (!appendUtcTime(kml, *record.time, offsets)) {
        kml.resize(start);
        return;
    }
    kml += "</when>\n        <gx:coord>";
    appendXmlText(kml, record.longitude->text);
    kml += ' ';
    appendXmlText(kml, record.latitude->text);
    kml += ' ';
    appendXmlText(kml, record.altitude->text);
    kml += "</gx:coord>\n";
}

// QSaveFile writes to a temporary file and puts it in place of the target only in commit, so a
// failure on the way leaves the earlier file as it was.
std::optional<QString> replaceDownloadedFile(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()
        || !file.commit()) {
        return QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
    }
    return std::nullopt;
}

}  // namespace

QByteArray TrackKmlExport::kmlOf(std::string_view trackText) {
    std::string kml;
    // Only a starting capacity to save reallocations; the string grows past it when needed.
    kml.reserve(trackText.size() / 2 + 512);
    kml +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
        "xmlns:gx=\"http://www.google.com/kml/ext/2.2\">\n"
        "  <Document>\n"
        "    <name>Location Data</name>\n"
        "    <description>Converted from JSON</description>\n";
    LocalMinuteOffsets offsets;
    int number = 0;
    for (const std::string_view run : TrackFileParser::runs(trackText)) {
        // The number goes up for every run, also one without a usable record, which gives a
        // placemark with an empty track.
        const std::string n = std::to_string(++number);
        kml += "    <Placemark>\n      <name>Track " + n + "</name>\n      <description>Track " + n
               + " description</description>\n      <gx:Track>\n";
        TrackFileParser::forEachPiece(run, [&kml, &offsets](std::string_view piece) {
            if (const std::optional<TrackRecordFields> record = TrackFileParser::decode(piece)) {
                appendKmlRecord(kml, *record, offsets);
            }
        });
        kml += "      </gx:Track>\n    </Placemark>\n";
    }
    kml += "  </Document>\n</kml>\n";
    return QByteArray(kml.data(), qsizetype(kml.size()));
}

std::optional<QString> TrackKmlExport::writeExport(const QString& trackPath,
                                                   const QString& folder) {
    QFile track(trackPath);
    if (!track.open(QIODevice::ReadOnly)) {
        return QStringLiteral("The track file cannot be read: %1").arg(track.errorString());
    }
    // Both outputs come from this one read, so they agree even when the track file grows in the
    // meantime.
    const QByteArray text = track.readAll();
    track.close();
    const QDir downloads(folder);
    if (std::optional<QString> failure =
            replaceDownloadedFile(downloads.filePath(kKmlFileName),
                                  kmlOf(std::string_view(text.constData(), text.size())))) {
        return failure;
    }
    // When this second write fails, the new KML file stays in the folder.
    return replaceDownloadedFile(downloads.filePath(kTrackCopyFileName), text);
}

}  // namespace quillmere
