/*
 * Gives each test a temporary file and publishes its path in an environment variable, so that a
 * process started later can write there. Each query reads the file afresh and therefore sees lines
 * added since the last one; Contains and the prefix searches all rest on Lines.
 */
#include "test_log_file.h"

#include <windows.h>

#include <filesystem>
#include <fstream>

namespace {

std::wstring NewLogPath() {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    wchar_t path[MAX_PATH];
    // Passing 0 makes Windows choose a unique name and create the empty file, which reserves it.
    GetTempFileNameW(folder, L"twl", 0, path);
    return path;
}

}  // namespace

// path_ is declared before variable_ and so is ready when the variable copies its value from it.
TestLogFile::TestLogFile() : path_(NewLogPath()), variable_(L"TARNWELL_TEST_LOG", path_) {
}

TestLogFile::~TestLogFile() {
    DeleteFileW(path_.c_str());
}

std::vector<std::string> TestLogFile::Lines() const {
    // A file that cannot be opened simply yields no lines.
    std::ifstream file{std::filesystem::path(path_)};
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string TestLogFile::Text() const {
    std::string text;
    for (const std::string& line : Lines()) {
        text += line + "\n";
    }
    return text;
}

std::vector<std::string> TestLogFile::LinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> matching;
    for (const std::string& line : Lines()) {
        if (line.starts_with(prefix)) {
            matching.push_back(line);
        }
    }
    return matching;
}

bool TestLogFile::Contains(const std::string& prefix) const {
    return IndexOf(prefix) >= 0;
}

int TestLogFile::IndexOf(const std::string& prefix) const {
    const std::vector<std::string> lines = Lines();
    for (size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].starts_with(prefix)) {
            return static_cast<int>(index);
        }
    }
    return -1;
}
