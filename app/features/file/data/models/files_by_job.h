#pragma once

#include <QHash>
#include <cstdint>
#include <vector>

#include "file_model.h"

namespace tarnwell {

// Each job's files, by job id.
using FilesByJob = QHash<std::int64_t, std::vector<FileModel>>;

}  // namespace tarnwell
