/*
 * Cuts the text of a track file at its separators and decodes the pieces into record members. Both
 * levels of cutting share one helper that passes on non-blank parts as views, so the text must
 * outlive the runs and pieces taken from it, while decoded members own copies of their text.
 * Decoding first compares the piece byte for byte with the layout recorders write and turns to the
 * JSON parser when anything differs.
 */
#include "quillmere/src/custom_widgets/map/track_file_parser.h"

#include <nlohmann/json.hpp>

#include "quillmere/src/custom_widgets/map/track_record_format.h"

namespace quillmere {

namespace {

// The members as recorders write them, each opening quote included.
constexpr std::string_view kWrittenLatitude = R"({"Latitude":  ")";
// Each of these literals starts with the quote that closes the value before it. The spacing after
// the colons is uneven and has to stay so: one blank more or less and the record no longer
// matches, which sends it through the slower JSON parser.
constexpr std::string_view kWrittenLongitude = R"(","Longitude": ")";
constexpr std::string_view kWrittenAltitude = R"(","Altitude": ")";
constexpr std::string_view kWrittenAccuracy = R"(","Accuracy":")";
constexpr std::string_view kWrittenBearing = R"(","Bearing":")";
constexpr std::string_view kWrittenSpeed = R"(","Speed": ")";
constexpr std::string_view kWrittenTime = R"(","Time": ")";
constexpr std::string_view kWrittenEnd = R"("})";

// The four characters JSON allows between tokens; isBlank below accepts vertical tab and form feed
// as well.
bool isJsonBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Covers only points beyond ASCII, since isBlank deals with the ASCII blanks itself.
bool isUnicodeBlank(char32_t point) {
    return point == 0x85 || point == 0xA0 || point == 0x1680 || (point >= 0x2000 && point <= 0x200A)
           || point == 0x2028 || point == 0x2029 || point == 0x202F || point == 0x205F
           || point == 0x3000 || point == 0xFEFF;
}

// The code point of the UTF-8 sequence at `at` and its length; length 0 when it is malformed.
std::pair<char32_t, std::size_t> utf8PointAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t point = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07;
    } else {
        return {0, 0};
    }
    // A sequence cut off by the end of the text is malformed; without this test the loop would
    // read past the end.
    if (at + length > text.size()) {
        return {0, 0};
    }
    for (std::size_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[at + index]);
        if ((next & 0xC0) != 0x80) {
            return {0, 0};
        }
        // Each following byte adds six bits: for the bytes C2 A0 the lead gives 2, and 2 * 64 +
        // 0x20 is 0xA0, the no-break space.
        point = (point << 6) | (next & 0x3F);
    }
    return {point, length};
}

void skipJsonBlanks(std::string_view piece, std::size_t& at) {
    while (at < piece.size() && isJsonBlank(piece[at])) {
        ++at;
    }
}

// Moves at past the literal only on a match. Near the end substr returns a shorter view, which
// then differs from the literal, so a truncated record fails here without reading too far.
bool expectLiteral(std::string_view piece, std::size_t& at, std::string_view literal) {
    if (piece.substr(at, literal.size()) != literal) {
        return false;
    }
    at += literal.size();
    return true;
}

// A string's content up to its closing quote, when it needs no decoding: no escape, no control
// character and nothing beyond ASCII.
bool readPlainText(std::string_view piece, std::size_t& at, std::string_view& text) {
    const std::size_t start = at;
    for (; at < piece.size(); ++at) {
        const auto c = static_cast<unsigned char>(piece[at]);
        // at stays on the closing quote, because the next literal to be matched begins with it.
        if (c == '"') {
            text = piece.substr(start, at - start);
            return true;
        }
        if (c < 0x20 || c == '\\' || c >= 0x80) {
            return false;
        }
    }
    return false;
}

TrackRecordMember textMember(std::string_view text) {
    return TrackRecordMember{std::string(text), true};
}

// Matches the whole record in one fixed order of members, all steps sharing the position at; the
// && chain stops at the first mismatch. Accuracy, bearing and speed must be present to match but
// are not returned.
std::optional<TrackRecordFields> decodeWrittenRecord(std::string_view piece) {
    std::size_t at = 0;
    skipJsonBlanks(piece, at);
    std::string_view latitude, longitude, altitude, accuracy, bearing, speed, time;
    const bool matches =
        expectLiteral(piece, at, kWrittenLatitude) && readPlainText(piece, at, latitude)
        && expectLiteral(piece, at, kWrittenLongitude) && readPlainText(piece, at, longitude)
        && expectLiteral(piece, at, kWrittenAltitude) && readPlainText(piece, at, altitude)
        && expectLiteral(piece, at, kWrittenAccuracy) && readPlainText(piece, at, accuracy)
        && expectLiteral(piece, at, kWrittenBearing) && readPlainText(piece, at, bearing)
        && expectLiteral(piece, at, kWrittenSpeed) && readPlainText(piece, at, speed)
        && expectLiteral(piece, at, kWrittenTime) && readPlainText(piece, at, time)
        && expectLiteral(piece, at, kWrittenEnd);
    if (!matches) {
        return std::nullopt;
    }
    skipJsonBlanks(piece, at);
    // Anything but blanks after the closing brace rules out this shortcut and leaves the verdict
    // to the JSON parser.
    if (at != piece.size()) {
        return std::nullopt;
    }
    return TrackRecordFields{textMember(latitude), textMember(longitude), textMember(altitude),
                             textMember(time)};
}

std::optional<TrackRecordMember> memberOf(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return std::nullopt;
    }
    if (found->is_string()) {
        return TrackRecordMember{found->get<std::string>(), true};
    }
    // A number 12.5 becomes the text 12.5 with isText false, and a JSON null becomes the text
    // null; neither counts as an absent member.
    return TrackRecordMember{found->dump(), false};
}

std::optional<TrackRecordFields> decodeAnyRecord(std::string_view piece) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object and so ends in no record.
    const nlohmann::json parsed = nlohmann::json::parse(piece, nullptr, false);
    if (!parsed.is_object()) {
        return std::nullopt;
    }
    return TrackRecordFields{memberOf(parsed, "Latitude"), memberOf(parsed, "Longitude"),
                             memberOf(parsed, "Altitude"), memberOf(parsed, "Time")};
}

// The parts of the text between the separators, blank ones left out.
template <typename Visit>
void forEachNonBlankPart(std::string_view text, char separator, Visit&& visit) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        const std::string_view part = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!TrackFileParser::isBlank(part)) {
            visit(part);
        }
        if (end == std::string_view::npos) {
            return;
        }
        // A separator at the very end makes start equal to the text's size, which find and substr
        // both accept; the last part is then empty.
        start = end + 1;
    }
}

}  // namespace

// The views point into the caller's text and are valid only as long as it is.
std::vector<std::string_view> TrackFileParser::runs(std::string_view text) {
    std::vector<std::string_view> found;
    forEachNonBlankPart(text, TrackRecordFormat::kRunMarker,
                        [&found](std::string_view run) { found.push_back(run); });
    return found;
}

void TrackFileParser::forEachPiece(std::string_view run,
                                   const std::function<void(std::string_view piece)>& visit) {
    forEachNonBlankPart(run, TrackRecordFormat::kRecordEnd, visit);
}

// The order serves speed only, as the strict match accepts nothing that the parser would decode
// differently.
std::optional<TrackRecordFields> TrackFileParser::decode(std::string_view piece) {
    if (std::optional<TrackRecordFields> written = decodeWrittenRecord(piece)) {
        return written;
    }
    return decodeAnyRecord(piece);
}

bool TrackFileParser::isBlank(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            // 0x09 to 0x0D are tab, line feed, vertical tab, form feed and carriage return.
            if (c != ' ' && (c < 0x09 || c > 0x0D)) {
                return false;
            }
            ++at;
            continue;
        }
        const auto [point, length] = utf8PointAt(text, at);
        // Malformed bytes count as content, so a part made of them is kept and left for decode to
        // turn down. An empty text never gets here and is blank.
        if (length == 0 || !isUnicodeBlank(point)) {
            return false;
        }
        at += length;
    }
    return true;
}

}  // namespace quillmere
