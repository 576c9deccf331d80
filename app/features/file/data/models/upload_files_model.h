#pragma once

#include <vector>

#include "file_upload_model.h"
#include "upload_response.h"

namespace tarnwell {

// What a job reply asks to upload: the first target and the files in the server's order.
struct UploadFilesModel {
    UploadResponse uploadResponse;
    std::vector<FileUploadModel> files;
};

}  // namespace tarnwell
