#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <optional>

namespace quillmere {

// A media player that opens a video without playing it and takes a picture of its first frame.
class IVideoFrameGrabber {
public:
    virtual ~IVideoFrameGrabber() = default;

    // The frame as JPEG bytes; none when the player shows no frame.
    [[nodiscard]] virtual QCoro::Task<std::optional<QByteArray>> screenshot(QString address) = 0;
};

}  // namespace quillmere
