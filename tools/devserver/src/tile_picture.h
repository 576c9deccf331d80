#pragma once

#include <string>

namespace tarnwell::devserver {

// The satellite stand-in's picture of one 256-pixel tile, as PNG: its "z/x/y" in the middle,
// tinted by the parity of x + y, with a 1-pixel border, so a misplaced or mis-scaled tile shows.
std::string tilePicturePng(int z, long long x, long long y);

}  // namespace tarnwell::devserver
