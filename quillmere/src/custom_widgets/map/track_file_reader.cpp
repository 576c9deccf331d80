/*
 * Turns a track file into lists of coordinates, one track for each run that is not blank. The file
 * is read and cut in a QtConcurrent task, and a failure comes back from there as text in the
 * outcome, which the awaiting coroutine throws again as a TrackFileException. tracksOf does the
 * conversion without touching a file and throws directly.
 */
#include "quillmere/src/custom_widgets/map/track_file_reader.h"

#include <QCoroFuture>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>
#include <charconv>
#include <optional>

#include "quillmere/src/custom_widgets/map/track_file_exception.h"
#include "quillmere/src/custom_widgets/map/track_file_parser.h"
#include "quillmere/src/validators/number_text.h"

namespace quillmere {

namespace {

// -?digits(.digits)?([eE][+-]?digits)?: what recorders write, which the standard reader and
// the general one read alike.
bool isWrittenDecimal(std::string_view text) {
    std::size_t at = 0;
    // Moves at over a row of digits and tells whether there was at least one, so "5." and ".5"
    // both fail the check.
    const auto digits = [&text, &at] {
        const std::size_t start = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            ++at;
        }
        return at > start;
    };
    if (at < text.size() && text[at] == '-') {
        ++at;
    }
    if (!digits()) {
        return false;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!digits()) {
            return false;
        }
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        if (!digits()) {
            return false;
        }
    }
    return at == text.size();
}

std::optional<double> coordinateOf(const TrackRecordMember& member) {
    // A coordinate must be a JSON string: an unquoted number counts as no number here, and
    // requiredCoordinate then throws.
    if (!member.isText) {
        return std::nullopt;
    }
    const std::string& text = member.text;
    // The check comes first because from_chars by itself would also take words such as inf and
    // nan. Text that fails it, like "+5", goes to NumberText instead, and so does a value out of
    // double's range, like "1e999".
    if (isWrittenDecimal(text)) {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size()) {
            return value;
        }
    }
    return NumberText::readDouble(QString::fromStdString(text));
}

double requiredCoordinate(const TrackRecordMember& member, const char* name) {
    const std::optional<double> value = coordinateOf(member);
    if (!value) {
        // Both arguments go into one arg call, so a %1 or %2 inside the file's text is not taken
        // for a placeholder.
        throw TrackFileException(
            QStringLiteral("The track record's %1 is not a number: %2")
                .arg(QLatin1String(name), QString::fromStdString(member.text)));
    }
    return *value;
}

struct TrackReadOutcome {
    std::vector<Track> tracks;
    std::optional<QString> failure;
};

TrackReadOutcome readAndCutTracks(const QString& path) {
    QFile file(path);
    // A missing file is no failure and gives no tracks, unlike a file that exists but cannot be
    // opened.
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, QStringLiteral("The track file cannot be read: %1").arg(file.errorString())};
    }
    const QByteArray text = file.readAll();
    try {
        return {TrackFileReader::tracksOf(std::string_view(text.constData(), text.size())), {}};
    } catch (const TrackFileException& error) {
        return {{}, QString::fromUtf8(error.what())};
    }
}

}  // namespace

std::vector<Track> TrackFileReader::tracksOf(std::string_view text) {
    std::vector<Track> tracks;
    for (const std::string_view run : TrackFileParser::runs(text)) {
        // Added before any record is decoded, so a run without usable records still gives an empty
        // track and the tracks match the runs one to one.
        Track& track = tracks.emplace_back();
        TrackFileParser::forEachPiece(run, [&track](std::string_view piece) {
            const std::optional<TrackRecordFields> record = TrackFileParser::decode(piece);
            // A piece that is no record or lacks a coordinate is passed over, whereas a coordinate
            // that is present but not a number throws and gives up the whole file.
            if (!record || !record->latitude || !record->longitude) {
                return;
            }
            track.push_back({requiredCoordinate(*record->latitude, "Latitude"),
                             requiredCoordinate(*record->longitude, "Longitude")});
        });
    }
    return tracks;
}

// The path is taken by value because the coroutine may still need it after the caller's own string
// is gone.
QCoro::Task<std::vector<Track>> TrackFileReader::readTracks(QString path) {
    TrackReadOutcome outcome = co_await QtConcurrent::run(&readAndCutTracks, path);
    if (outcome.failure) {
        throw TrackFileException(*outcome.failure);
    }
    // The move is spelled out because a member of a local variable is not moved by itself on
    // return.
    co_return std::move(outcome.tracks);
}

}  // namespace quillmere
