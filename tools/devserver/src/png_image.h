#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarnwell::devserver {

// An RGB picture of 8 bits a channel, drawn by the server and sent as PNG.
class PngImage {
public:
    struct Colour {
        uint8_t red = 0;
        uint8_t green = 0;
        uint8_t blue = 0;
    };

    PngImage(int width, int height, Colour fill);

    int width() const { return width_; }
    int height() const { return height_; }
    // Points outside the picture are left out.
    void set(int x, int y, Colour colour);
    void fillRect(int x, int y, int width, int height, Colour colour);

    // The whole PNG file: signature, header, one compressed data chunk, end.
    std::string encoded() const;

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;  // rows of RGB triples, top first
};

}  // namespace tarnwell::devserver
