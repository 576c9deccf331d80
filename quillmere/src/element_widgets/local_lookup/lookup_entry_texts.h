#pragma once

#include <QString>

namespace quillmere {

class LookupEntry;

// What the lookup question shows of an entry.
class LookupEntryTexts {
public:
    // The summary followed by ", ..." when the entry has several phone numbers.
    static QString summary(const LookupEntry& entry);
    // The contact's category; empty for other entries.
    static QString category(const LookupEntry& entry);
    static bool isContact(const LookupEntry& entry);
};

}  // namespace quillmere
