#pragma once

#include <string>
#include <vector>

// One block of a version resource: a key, its value and the blocks it holds, in file order.
struct VersionBlock {
    std::wstring key;
    std::string value;
    std::vector<VersionBlock> children;

    // Parses the block at the start of the data (a whole version resource gives its root).
    static VersionBlock Parse(const std::string& data);
    const VersionBlock* Child(const std::wstring& childKey) const;
};
