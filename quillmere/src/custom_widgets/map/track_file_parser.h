#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

// One member of a decoded record: the text it holds, or the JSON text of any other value.
struct TrackRecordMember {
    std::string text;
    bool isText = true;

    bool operator==(const TrackRecordMember&) const = default;
};

// The members of a record that the readers use; each is absent when the record lacks it.
struct TrackRecordFields {
    std::optional<TrackRecordMember> latitude;
    std::optional<TrackRecordMember> longitude;
    std::optional<TrackRecordMember> altitude;
    std::optional<TrackRecordMember> time;
};

// Cuts the UTF-8 text of a track file into runs and records as every reader does: runs lie
// between run markers and a run that is only white space is left out; a run's pieces lie between
// record ends, pieces of white space are left out, and a piece that is not a JSON object gives
// nothing. The records that recorders write are read without a JSON parser; any other piece
// goes through one, with the same result.
class TrackFileParser {
public:
    // The runs that hold more than white space, in order, as views into the text.
    static std::vector<std::string_view> runs(std::string_view text);
    // Each piece of the run that holds more than white space, untrimmed, in order.
    static void forEachPiece(std::string_view run,
                             const std::function<void(std::string_view piece)>& visit);
    // The piece's members when it is a JSON object; none for anything else.
    static std::optional<TrackRecordFields> decode(std::string_view piece);

    // Blank as the readers trim: JSON's white space and the other Unicode spaces, line and
    // paragraph separators and the byte-order mark.
    static bool isBlank(std::string_view text);
};

}  // namespace quillmere
