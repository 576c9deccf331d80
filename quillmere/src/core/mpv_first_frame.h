#pragma once

#include <QImage>
#include <QString>

namespace quillmere {

// The first frame of the video at the address, decoded by a paused libmpv player on the calling
// thread; a null image when the library is missing, the file is no video or the time runs out.
QImage mpvFirstFrame(const QString& address, int timeoutMs);

}  // namespace quillmere
