#pragma once

#include <mpv/client.h>
#include <QImage>

namespace quillmere {

// The picture of a "screenshot-raw" answer, as an image of its own (the node may be freed
// afterwards); a null image when the answer is not a picture in a format Qt reads.
QImage mpvScreenshotImage(const mpv_node& shot);

}  // namespace quillmere
