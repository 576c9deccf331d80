/*
 * Turns the bytes of a version resource into a tree of blocks. Each block is read from its header,
 * key and value, and the rest of its length is parsed recursively as children, with every part
 * starting on a four-byte boundary.
 */
#include "version_block.h"

#include <windows.h>

#include <cstring>

namespace {

// Rounds up, so 38 becomes 40 and 40 stays. In a root block the header (6), the key
// VS_VERSION_INFO (30) and its NUL (2) end at 38, and the value starts at 40.
size_t AlignedToFourBytes(size_t offset) {
    return (offset + 3) & ~size_t{3};
}

WORD WordAt(const std::string& data, size_t offset) {
    WORD word = 0;
    std::memcpy(&word, data.data() + offset, sizeof(word));
    return word;
}

// Header of every block: total length, value length, value type (1 for text), then the key.
VersionBlock ParseAt(const std::string& data, size_t start) {
    const size_t length = WordAt(data, start);
    const size_t valueLength = WordAt(data, start + 2);
    const bool textValue = WordAt(data, start + 4) == 1;
    VersionBlock block;
    size_t offset = start + 6;
    for (WORD character; (character = WordAt(data, offset)) != 0; offset += 2) {
        block.key.push_back(static_cast<wchar_t>(character));
    }
    offset = AlignedToFourBytes(offset + 2);
    // Text values count characters, binary ones bytes.
    const size_t valueBytes = textValue ? valueLength * 2 : valueLength;
    block.value = data.substr(offset, valueBytes);
    offset = AlignedToFourBytes(offset + valueBytes);
    while (offset < start + length) {
        block.children.push_back(ParseAt(data, offset));
        // A block's stored length leaves out the padding after it, so the next sibling is found by
        // rounding up again.
        offset = AlignedToFourBytes(offset + WordAt(data, offset));
    }
    return block;
}

}  // namespace

VersionBlock VersionBlock::Parse(const std::string& data) {
    return ParseAt(data, 0);
}

// Looks at direct children only. The pointer refers into this block and is valid only while the
// block and its children stay unchanged.
const VersionBlock* VersionBlock::Child(const std::wstring& childKey) const {
    for (const VersionBlock& child : children) {
        if (child.key == childKey) {
            return &child;
        }
    }
    return nullptr;
}
