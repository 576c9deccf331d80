#pragma once

#include <QStringList>

#include "quillmere/i_form_analytics_service.h"

namespace quillmere::formdemo {

// Keeps the names of the form events it is told, in order, and prints each.
class RecordingFormAnalyticsService final : public IFormAnalyticsService {
public:
    void eventOnAnnotatePhoto() override;
    void eventOnEditPhotoDescription() override;
    void eventOnDeletePhoto() override;
    void eventOnDeleteVideo() override;
    void eventOnClearSignature() override;

    const QStringList& events() const { return events_; }

private:
    void record(const QString& event);

    QStringList events_;
};

}  // namespace quillmere::formdemo
