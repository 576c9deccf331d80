/*
 * Fulfils the forms engine's media analytics interface with empty bodies, so a call returns at
 * once and leaves the current screen name untouched.
 */
#pragma once

#include "quillmere/i_form_analytics_service.h"

namespace tarnwell {

// Records none of the media events.
class SilentFormAnalyticsService final : public quillmere::IFormAnalyticsService {
public:
    void eventOnAnnotatePhoto() override {}
    void eventOnEditPhotoDescription() override {}
    void eventOnDeletePhoto() override {}
    void eventOnDeleteVideo() override {}
    void eventOnClearSignature() override {}
};

}  // namespace tarnwell
