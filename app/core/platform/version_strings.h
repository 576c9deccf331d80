#pragma once

#include "i_platform.h"

namespace tarnwell {

// Values of the version resource's string table: US English in code page 1252, else in
// Unicode (code page 1200).
class VersionStrings {
public:
    explicit VersionStrings(const IPlatform& platform) : platform_(platform) {}

    std::optional<QString> value(const QString& key) const;

private:
    const IPlatform& platform_;
};

}  // namespace tarnwell
