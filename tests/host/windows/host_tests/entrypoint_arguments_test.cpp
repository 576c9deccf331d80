/*
 * Checks the conversion of wide text to UTF-8 and the splitting of a command line into arguments,
 * each with a table of inputs and expected results. The loops take the entries by reference, so
 * subtracting the table's start gives the index shown on failure.
 */
#include "entrypoint_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Conversion {
    const wchar_t* input;
    std::string utf8;
};

// One unpaired surrogate empties the whole result, not just the bad character. The expected bytes
// for the umlaut word are split before "e", which would otherwise be read as part of the hex
// escape.
TEST(EntrypointArguments, WideToUtf8ConvertsValidTextAndEmptiesTheRest) {
    const Conversion conversions[] = {
        {nullptr, ""},
        {L"", ""},
        {L"plain", "plain"},
        {L"Gr\u00fc\u00dfe",
         "Gr\xc3\xbc\xc3\x9f"
         "e"},
        {L"\U0001F600", "\xf0\x9f\x98\x80"},
        {L"lone \xD800 high surrogate", ""},
        {L"lone \xDC00 low surrogate", ""},
        {L"reversed \xDC00\xD800 pair", ""},
    };
    for (const Conversion& conversion : conversions) {
        EXPECT_EQ(WideToUtf8(conversion.input), conversion.utf8)
            << "input #" << (&conversion - conversions);
    }
}

struct Split {
    const wchar_t* commandLine;
    std::vector<std::string> arguments;
};

// An argument that cannot be converted keeps its place as an empty string, so "third" stays at
// index 2.
TEST(EntrypointArguments, SplitsByTheSystemsRulesWithoutTheProgram) {
    const Split splits[] = {
        {L"Tarnwell.exe", {}},
        {L"Tarnwell.exe one \"two three\"", {"one", "two three"}},
        {L"\"C:\\Program Files\\Tarnwell\\Tarnwell.exe\" --flag", {"--flag"}},
        {L"Tarnwell.exe \"\" last", {"", "last"}},
        {L"Tarnwell.exe a\\\"b", {"a\"b"}},
        {L"Tarnwell.exe first \xD800 third", {"first", "", "third"}},
        {L"Tarnwell.exe \u00e9t\u00e9", {"\xc3\xa9t\xc3\xa9"}},
    };
    for (const Split& split : splits) {
        EXPECT_EQ(SplitEntrypointArguments(split.commandLine), split.arguments)
            << "command line #" << (&split - splits);
    }
}

}  // namespace
