#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A Windows executable read from disk: the libraries it imports at load time, and its
// resources, without running it.
class ExecutableFile {
public:
    explicit ExecutableFile(const std::wstring& path);
    ~ExecutableFile();
    ExecutableFile(const ExecutableFile&) = delete;
    ExecutableFile& operator=(const ExecutableFile&) = delete;

    // Library names as the import directory spells them.
    std::vector<std::string> ImportedLibraries() const;
    // The bytes of a resource of the given language; empty when there is none.
    std::string Resource(LPCWSTR type, LPCWSTR name, WORD language) const;
    std::string Resource(LPCWSTR type, LPCWSTR name) const;

private:
    const BYTE* AtRva(DWORD rva) const;

    std::string image_;
    HMODULE resources_ = nullptr;
};
