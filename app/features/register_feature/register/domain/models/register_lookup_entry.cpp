/*
 * Orders register lookup entries by name for the lookup service's sort.
 */
#include "register_lookup_entry.h"

namespace tarnwell {

int RegisterLookupEntry::compareTo(const RegisterLookupEntry& other) const {
    return name().toLower().compare(other.name().toLower(), Qt::CaseSensitive);
}

}  // namespace tarnwell
