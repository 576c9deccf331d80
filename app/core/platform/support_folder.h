#pragma once

#include <QString>

#include "i_platform.h"

namespace tarnwell {

// The folder that holds the database and the persisted state: the roaming application-data
// folder, then the company name, then the product name, from the version resource.
class SupportFolder {
public:
    static constexpr int kMaxPathLength = 260;
    static constexpr int kMaxNameLength = 255;

    // Created with its parents when missing, if its path fits the length limit.
    static QString resolve(const IPlatform& platform);
    static QString path(const IPlatform& platform);
    // A name made fit for a folder; empty when nothing is left of it.
    static QString sanitiseName(const QString& name);
};

}  // namespace tarnwell
