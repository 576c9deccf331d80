#pragma once

#include <string>
#include <vector>

#include "scoped_environment_variable.h"

// A fresh log file for the stand-ins, named to them through TARNWELL_TEST_LOG for the scope.
class TestLogFile {
public:
    TestLogFile();
    ~TestLogFile();
    TestLogFile(const TestLogFile&) = delete;
    TestLogFile& operator=(const TestLogFile&) = delete;

    std::vector<std::string> Lines() const;
    // The whole log, for failure messages.
    std::string Text() const;
    // Lines that begin with the prefix, in order.
    std::vector<std::string> LinesStartingWith(const std::string& prefix) const;
    bool Contains(const std::string& prefix) const;
    // Position of the first line that begins with the prefix; -1 when there is none.
    int IndexOf(const std::string& prefix) const;

private:
    std::wstring path_;
    ScopedEnvironmentVariable variable_;
};
