#pragma once

namespace quillmere {

// The application's analytics for what the user does to media answers. The engine calls each
// at that moment and neither waits for nor uses a result.
class IFormAnalyticsService {
public:
    virtual ~IFormAnalyticsService() = default;

    virtual void eventOnAnnotatePhoto() = 0;
    virtual void eventOnEditPhotoDescription() = 0;
    virtual void eventOnDeletePhoto() = 0;
    virtual void eventOnDeleteVideo() = 0;
    virtual void eventOnClearSignature() = 0;
};

}  // namespace quillmere
