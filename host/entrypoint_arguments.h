#pragma once

#include <string>
#include <vector>

// UTF-8 form of a wide string; empty for no input and for input that is not valid UTF-16.
std::string WideToUtf8(const wchar_t* text);

// The arguments of a command line, split by the system's rules, without the program name.
// An argument that cannot be converted stays in the list as an empty string.
std::vector<std::string> SplitEntrypointArguments(const wchar_t* commandLine);

// The arguments of this process's command line, for the application module.
std::vector<std::string> CollectEntrypointArguments();
