#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnwell::devserver {

// tarnwell-devserver --port N [--data DIR]
struct CommandLine {
    int port = 0;
    std::filesystem::path dataDir;

    static std::expected<CommandLine, std::string> parse(const std::vector<std::string>& arguments);
    static std::string usage();
    // The sample data beside the server's source.
    static std::filesystem::path defaultDataDir();
};

}  // namespace tarnwell::devserver
