#pragma once

#include "quillmere/src/models/lookup_entry.h"

namespace tarnwell {

// A register record found by the forms' register lookup. Equal, as every entry, by id.
class RegisterLookupEntry final : public quillmere::LookupEntry {
public:
    using LookupEntry::LookupEntry;

    // By name, both lower-cased for all of Unicode and compared code unit by code unit, a
    // prefix first; nothing further breaks a tie. Negative, zero or positive.
    int compareTo(const RegisterLookupEntry& other) const;
};

}  // namespace tarnwell
