#pragma once

#ifdef _WIN32

#include <string>

#include "file_open_result.h"

namespace tarnwell {

// The Windows half of opening a file with its application: the shell is handed the path as the
// file to open, never a command line, so no character of a name can run anything.
FileOpenResult shellOpenFile(const std::wstring& path);

}  // namespace tarnwell

#endif
