/*
 * Takes the process's command line apart and converts each argument to UTF-8.
 */
#include "entrypoint_arguments.h"

#include <windows.h>

#include <shellapi.h>

#include <cwchar>

std::string WideToUtf8(const wchar_t* text) {
    if (text == nullptr) {
        return {};
    }
    // Measures first; -1 makes the count include the terminator. "aé" gives 4, an empty string 1,
    // and invalid UTF-16 gives 0 because of the flag.
    const int sizeWithTerminator =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    if (sizeWithTerminator <= 1) {
        return {};
    }
    std::string utf8(static_cast<size_t>(sizeWithTerminator - 1), '\0');
    // The explicit length leaves the terminator out, so "aé" exactly fills its 3 bytes.
    const int converted =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, static_cast<int>(wcslen(text)),
                            utf8.data(), sizeWithTerminator - 1, nullptr, nullptr);
    if (converted == 0) {
        return {};
    }
    return utf8;
}

std::vector<std::string> SplitEntrypointArguments(const wchar_t* commandLine) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(commandLine, &count);
    if (arguments == nullptr) {
        return {};
    }
    std::vector<std::string> utf8Arguments;
    // Index 0 is the program.
    for (int index = 1; index < count; ++index) {
        utf8Arguments.push_back(WideToUtf8(arguments[index]));
    }
    // The system returns the whole array as one block, which the caller must free.
    LocalFree(arguments);
    return utf8Arguments;
}

std::vector<std::string> CollectEntrypointArguments() {
    return SplitEntrypointArguments(GetCommandLineW());
}
