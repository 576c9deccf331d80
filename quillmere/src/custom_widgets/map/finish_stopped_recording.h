#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>

namespace quillmere {

class IDeviceFolders;
class TrackFileWriter;

// What a stopped recorder leaves to do once its panel is gone, taken from the panel before it
// went.
struct StoppedRecording {
    // Empty when the recorder had no track file.
    QString trackPath;
    // A position was recorded.
    bool recorded = false;
    std::shared_ptr<TrackFileWriter> writer;
    std::function<void()> onChanged;
    std::shared_ptr<IDeviceFolders> folders;
};

// Waits for the writer's appends, tells the question when a position was recorded, then, when
// the track file exists and there is a downloads folder, writes the KML export and the copy of
// the track file there. Failures are logged; nothing throws.
[[nodiscard]] QCoro::Task<void> finishStoppedRecording(StoppedRecording stopped);

}  // namespace quillmere
