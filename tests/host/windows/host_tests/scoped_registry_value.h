#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// Changes one value under HKEY_CURRENT_USER for a scope and puts back what was there before,
// or its absence.
class ScopedRegistryValue {
public:
    ScopedRegistryValue(std::wstring key, std::wstring name);
    ~ScopedRegistryValue();
    ScopedRegistryValue(const ScopedRegistryValue&) = delete;
    ScopedRegistryValue& operator=(const ScopedRegistryValue&) = delete;

    void SetDword(DWORD value);
    void SetString(const std::wstring& value);
    void Remove();

private:
    struct Saved {
        DWORD type;
        std::vector<BYTE> data;
    };
    void Set(DWORD type, const void* data, DWORD size);

    std::wstring key_;
    std::wstring name_;
    std::optional<Saved> saved_;
};
