#pragma once

#include <cstdint>

#include "core/presentation/widgets/figma/i_section_box.h"

namespace tarnwell {

// A job's contact box with the pencil that asks for a change of the contacts: the pencil at the
// right of the first row opens the request-for-change form of the job, made when it is first
// asked for.
class RequestForChangeSectionBox : public ISectionBox {
public:
    RequestForChangeSectionBox(ElementContentList elementContentList, std::int64_t jobId,
                               std::int64_t formId, QString sharedDefinitionKey)
        : ISectionBox(std::move(elementContentList)),
          jobId_(jobId),
          formId_(formId),
          sharedDefinitionKey_(std::move(sharedDefinitionKey)) {}

    std::int64_t jobId() const { return jobId_; }
    std::int64_t formId() const { return formId_; }
    const QString& sharedDefinitionKey() const { return sharedDefinitionKey_; }

    QWidget* build(const QWidget* context) const override;

    // Asks the form actions above the view for the job's request-for-change form; what follows
    // (the forms page, or the failure's message) is the capture button's.
    void requestForChange(QWidget* view) const;

private:
    std::int64_t jobId_;
    std::int64_t formId_;
    QString sharedDefinitionKey_;
};

}  // namespace tarnwell
