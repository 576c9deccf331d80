/*
 * Finishes a stopped recording in a fixed order: drain the writer, report the change, then export.
 * Draining comes first so that the export reads a file holding the pending appends.
 */
#include "quillmere/src/custom_widgets/map/finish_stopped_recording.h"

#include <QCoroFuture>
#include <QDebug>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include "quillmere/src/core/i_device_folders.h"
#include "quillmere/src/custom_widgets/map/track_file_writer.h"
#include "quillmere/src/custom_widgets/map/track_kml_export.h"

namespace quillmere {

// Taken by value: the coroutine frame then owns the path, writer and callback across each
// co_await, even after the caller's own copy is gone.
QCoro::Task<void> finishStoppedRecording(StoppedRecording stopped) {
    if (stopped.writer) {
        co_await stopped.writer->drained();
    }
    if (stopped.recorded && stopped.onChanged) {
        stopped.onChanged();
    }
    // Ending here is normal for a recorder without a track file.
    if (stopped.trackPath.isEmpty() || !QFileInfo::exists(stopped.trackPath)) {
        co_return;
    }
    std::optional<QString> downloads;
    if (stopped.folders) {
        downloads = stopped.folders->downloadsFolder();
    }
    if (!downloads) {
        qInfo() << "No downloads folder: the track is not exported";
        co_return;
    }
    // Off the UI thread: a day's track runs to megabytes.
    const std::optional<QString> failure =
        co_await QtConcurrent::run(&TrackKmlExport::writeExport, stopped.trackPath, *downloads);
    if (failure) {
        qWarning().noquote() << "The track export failed:" << *failure;
    } else {
        qInfo().noquote() << "The track was exported to" << *downloads;
    }
}

}  // namespace quillmere
