/*
 * Saves a registry value on construction and writes it back on destruction; the setters in between
 * go through Set() or Remove() and leave the saved copy alone.
 */
#include "scoped_registry_value.h"

ScopedRegistryValue::ScopedRegistryValue(std::wstring key, std::wstring name)
    : key_(std::move(key)), name_(std::move(name)) {
    DWORD type = 0;
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str(), RRF_RT_ANY, &type, nullptr,
                     &size)
        != ERROR_SUCCESS) {
        // With saved_ left empty, the destructor removes the value instead of restoring it.
        return;
    }
    Saved saved{type, std::vector<BYTE>(size)};
    RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type,
                 saved.data.data(), &size);
    saved.data.resize(size);
    saved_ = std::move(saved);
}

ScopedRegistryValue::~ScopedRegistryValue() {
    if (saved_) {
        Set(saved_->type, saved_->data.data(), static_cast<DWORD>(saved_->data.size()));
    } else {
        Remove();
    }
}

void ScopedRegistryValue::SetDword(DWORD value) {
    Set(REG_DWORD, &value, sizeof(value));
}

void ScopedRegistryValue::SetString(const std::wstring& value) {
    // The size is in bytes and includes the terminator: "ab" takes (2 + 1) * 2 = 6.
    Set(REG_SZ, value.c_str(), static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

void ScopedRegistryValue::Remove() {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str());
}

void ScopedRegistryValue::Set(DWORD type, const void* data, DWORD size) {
    RegSetKeyValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str(), type, data, size);
}
