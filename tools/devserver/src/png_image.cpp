/*
 * Draws into an in-memory RGB buffer and turns it into a PNG file. The constructor and fillRect
 * paint through set, which does the bounds check. Encoding then copies the rows, each behind a
 * filter byte, compresses them with zlib and wraps the result in chunks, leaving the picture
 * itself unchanged.
 */
#include "png_image.h"

#include <zlib.h>
#include <algorithm>
#include <stdexcept>

namespace tarnwell::devserver {

namespace {

constexpr char pngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr uint8_t noRowFilter = 0;

// Most significant byte first, as PNG wants its numbers: 258 becomes 00 00 01 02.
void appendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xff));
    }
}

// A chunk's CRC covers its type and data, not its length.
void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    // The inner call with Z_NULL yields zlib's starting value for a CRC.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(typed.data()),
                            static_cast<uInt>(typed.size()));
    appendBigEndian(out, static_cast<uint32_t>(crc));
}

std::string headerChunkData(int width, int height) {
    std::string data;
    appendBigEndian(data, static_cast<uint32_t>(width));
    appendBigEndian(data, static_cast<uint32_t>(height));
    data.push_back(8);  // bits per channel
    data.push_back(2);  // colour type: RGB
    data.push_back(0);  // deflate
    data.push_back(0);  // adaptive filtering
    data.push_back(0);  // not interlaced
    return data;
}

std::string compressed(const std::vector<uint8_t>& raw) {
    // Holds the worst-case size going in and the real size coming out, hence the resize below.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, raw.data(),
                  static_cast<uLong>(raw.size()), Z_BEST_SPEED)
        != Z_OK) {
        throw std::runtime_error("zlib could not compress a picture");
    }
    out.resize(size);
    return out;
}

}  // namespace

PngImage::PngImage(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height * 3)) {
    fillRect(0, 0, width, height, fill);
}

void PngImage::set(int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    // In a picture 4 wide, the point (1, 2) starts at (2 * 4 + 1) * 3 = 27.
    const size_t at = (static_cast<size_t>(y) * width_ + x) * 3;
    pixels_[at] = colour.red;
    pixels_[at + 1] = colour.green;
    pixels_[at + 2] = colour.blue;
}

void PngImage::fillRect(int x, int y, int width, int height, Colour colour) {
    // Clips to the picture: x = -2 with width 5 paints columns 0 to 2, and a zero or negative size
    // paints nothing.
    for (int row = std::max(0, y); row < std::min(height_, y + height); ++row) {
        for (int column = std::max(0, x); column < std::min(width_, x + width); ++column) {
            set(column, row, colour);
        }
    }
}

std::string PngImage::encoded() const {
    // Each row starts with its filter byte.
    const size_t rowBytes = static_cast<size_t>(width_) * 3;
    std::vector<uint8_t> raw;
    // A 2 by 2 picture takes (6 + 1) * 2 = 14 bytes.
    raw.reserve((rowBytes + 1) * height_);
    for (int row = 0; row < height_; ++row) {
        raw.push_back(noRowFilter);
        const auto start = pixels_.begin() + static_cast<std::ptrdiff_t>(row * rowBytes);
        raw.insert(raw.end(), start, start + static_cast<std::ptrdiff_t>(rowBytes));
    }
    // Minus one leaves out the literal's closing zero byte.
    std::string png(pngSignature, sizeof pngSignature - 1);
    appendChunk(png, "IHDR", headerChunkData(width_, height_));
    appendChunk(png, "IDAT", compressed(raw));
    appendChunk(png, "IEND", {});
    return png;
}

}  // namespace tarnwell::devserver
