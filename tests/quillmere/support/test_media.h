#pragma once

#include <QString>

namespace quillmere::testing {

// A JPEG of the given size whose left half is red and right half blue, with the EXIF
// orientation tag when one is given (6: the camera was turned a quarter clockwise).
void writeJpeg(const QString& path, int width, int height, int orientation = 0);

// A one-second MP4 video of the given frame size, encoded by libmpv from a test pattern.
void writeVideo(const QString& path, int width, int height);
// An MP4 video of one colour ("red", "0x2060c0"), ten frames a second.
void writeColourVideo(const QString& path, int width, int height, const QString& colour,
                      int seconds);
// An MP4 video of a libavfilter source ("av://lavfi:...").
void encodeVideo(const QString& path, const QString& lavfiSource);

}  // namespace quillmere::testing
