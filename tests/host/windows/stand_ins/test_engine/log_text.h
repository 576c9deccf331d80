#pragma once

#include <windows.h>

#include <string>

// Pieces of the stand-in engine's log lines.
std::string Utf8(const wchar_t* text);
std::string HexBytes(const std::string& bytes);
std::string HexNumber(unsigned value);
// x,y,width,height
std::string RectText(const RECT& rect);
