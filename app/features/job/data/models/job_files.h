#pragma once

#include <QHash>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/presentation/json_output_definition_mapper/output_definition_section.h"
#include "features/file/data/models/file_model.h"

namespace tarnwell {

// A job's files in display order, and the "Documents" section its current files make (none
// without any), both made where the files are read so that a list of jobs only hands them on.
struct JobFiles {
    std::vector<FileModel> files;
    std::optional<OutputDefinitionSection> documents;
};

// Each job's files, by job id.
using JobFilesById = QHash<std::int64_t, JobFiles>;

}  // namespace tarnwell
