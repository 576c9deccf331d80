/*
 * Turns the node map of a raw screenshot into a QImage. The fields are looked up by name, the
 * pixel format is mapped to Qt's, and the size of the data is checked before the pixels are
 * copied.
 */
#include "quillmere/src/core/mpv_screenshot.h"

#include <string_view>

namespace quillmere {

namespace {

// Keys and values are parallel arrays, so the index of the matching key picks the value. A node
// that is not a map has no members, which makes the caller return a null image.
const mpv_node* member(const mpv_node& map, const char* name) {
    if (map.format != MPV_FORMAT_NODE_MAP) {
        return nullptr;
    }
    for (int index = 0; index < map.u.list->num; ++index) {
        if (std::string_view(map.u.list->keys[index]) == name) {
            return &map.u.list->values[index];
        }
    }
    return nullptr;
}

// The names give the byte order in memory. Qt's RGB32 and ARGB32 are 32-bit words, which lie as B,
// G, R, A on little-endian machines; the 8888 formats are defined by bytes.
QImage::Format imageFormat(std::string_view format) {
    if (format == "bgr0") {
        return QImage::Format_RGB32;
    }
    if (format == "bgra") {
        return QImage::Format_ARGB32;
    }
    if (format == "rgba") {
        return QImage::Format_RGBA8888;
    }
    if (format == "rgb0") {
        return QImage::Format_RGBX8888;
    }
    return QImage::Format_Invalid;
}

}  // namespace

QImage mpvScreenshotImage(const mpv_node& shot) {
    const mpv_node* width = member(shot, "w");
    const mpv_node* height = member(shot, "h");
    const mpv_node* stride = member(shot, "stride");
    const mpv_node* format = member(shot, "format");
    const mpv_node* data = member(shot, "data");
    if (!width || !height || !stride || !format || !data || format->format != MPV_FORMAT_STRING
        || data->format != MPV_FORMAT_BYTE_ARRAY) {
        return {};
    }
    const QImage::Format pixels = imageFormat(format->u.string);
    // Rows may be padded, so the stride counts, not the width: 7680 bytes by 1080 rows needs
    // 8294400 bytes. Shorter data is refused, as QImage would read past its end.
    const qint64 bytesNeeded = stride->u.int64 * height->u.int64;
    if (pixels == QImage::Format_Invalid || static_cast<qint64>(data->u.ba->size) < bytesNeeded) {
        return {};
    }
    // This constructor only wraps the node's memory; copy() makes the image independent of it.
    return QImage(static_cast<const uchar*>(data->u.ba->data), static_cast<int>(width->u.int64),
                  static_cast<int>(height->u.int64), static_cast<qsizetype>(stride->u.int64),
                  pixels)
        .copy();
}

}  // namespace quillmere
