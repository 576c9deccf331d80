#pragma once

namespace tarnwell {

// What the system answered when asked to open a file with its application.
enum class FileOpenResult {
    done,
    // The path is empty or names no file.
    fileNotFound,
    // Any other refusal: no application for the kind, no desktop to ask.
    error,
};

}  // namespace tarnwell
