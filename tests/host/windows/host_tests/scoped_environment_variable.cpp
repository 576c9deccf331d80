/*
 * Saves a variable's value, replaces it and restores it at the end of the scope; name_ is
 * initialised before previous_, which reads it.
 */
#include "scoped_environment_variable.h"

#include <windows.h>

#include <vector>

namespace {

std::optional<std::wstring> CurrentValue(const std::wstring& name) {
    const DWORD size = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
    if (size == 0) {
        return std::nullopt;
    }
    std::vector<wchar_t> value(size);
    GetEnvironmentVariableW(name.c_str(), value.data(), size);
    return std::wstring(value.data());
}

}  // namespace

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::wstring name, const std::wstring& value)
    : name_(std::move(name)), previous_(CurrentValue(name_)) {
    SetEnvironmentVariableW(name_.c_str(), value.c_str());
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
    // A null value deletes the variable, which restores the state of one that did not exist.
    SetEnvironmentVariableW(name_.c_str(), previous_ ? previous_->c_str() : nullptr);
}
