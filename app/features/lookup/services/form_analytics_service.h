#pragma once

#include "quillmere/i_form_analytics_service.h"

namespace tarnwell {

// The forms engine's media events as analytics events of no screen: each empties the current
// screen name, then logs its event through the locator's analytics service without waiting.
class FormAnalyticsService final : public quillmere::IFormAnalyticsService {
public:
    void eventOnAnnotatePhoto() override;
    void eventOnEditPhotoDescription() override;
    void eventOnDeletePhoto() override;
    void eventOnDeleteVideo() override;
    void eventOnClearSignature() override;
};

}  // namespace tarnwell
