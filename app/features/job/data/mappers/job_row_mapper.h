#pragma once

#include <vector>

#include "features/file/data/models/file_model.h"
#include "features/job/data/models/job_files.h"
#include "features/job/data/models/job_model.h"

namespace tarnwell {

struct DB_Job;

// A job row and its linked files made into a JobModel.
class JobRowMapper {
public:
    // The files are put in display order. A details template that is null gives the job no
    // sections of its own, one that cannot be read the same after a crash report: one bad
    // template must not stop the job list, the upload or a later download. Current files add a
    // "Documents" section. Adhoc data that is not in the device's own form throws JsonTypeError
    // (FormatException for text that is not JSON).
    static JobModel toJobModel(DB_Job row, std::vector<FileModel> files);
    // The parts of toJobModel, for a caller that has the row before the files or makes the
    // files ready elsewhere: the files in display order and their "Documents" section need
    // nothing of the job, and attaching them only moves them.
    static JobModel withoutFiles(DB_Job row);
    static JobFiles filesForDisplay(std::vector<FileModel> files);
    static void attachFiles(JobModel& job, JobFiles files);

private:
    // The section around the file-data maps.
    static OutputDefinitionSection documentsSectionOf(Json fileData);
    static std::vector<OutputDefinitionSection> sectionsOf(const std::optional<QString>& text,
                                                           std::int64_t jobId);
    static std::optional<AdhocAssociatedData> adhocDataOf(const std::optional<QString>& text);
};

}  // namespace tarnwell
