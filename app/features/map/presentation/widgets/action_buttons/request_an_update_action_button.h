#pragma once

#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/presentation/widgets/figma/i_action_button.h"
#include "features/location_feature/location/presentation/widgets/location_update_request.h"

namespace tarnwell {

class FormActionCubit;
class IDetailsWidget;
struct FormGeneratedSuccessState;

// The form and key a location's request for change starts from, read from the job's
// edit-location key, a JSON object with a text "FormKey" and an integer "FormId".
struct EditLocationFormReference {
    std::int64_t formId = 0;
    QString formKey;

    // None for a text that is not such an object.
    static std::optional<EditLocationFormReference> decode(const QString& sharedDefinitionKey);
};

// "Request an Update" on the page of a job's location: adds a request-for-change form for the
// location to the job. While shown it follows the shared form actions, whoever started them:
// a failure shows its message, and generated forms open as the job's forms page over the
// location page in the same host.
class RequestAnUpdateActionButton final : public IActionButton {
    Q_OBJECT
public:
    static inline const QString kLabel = QStringLiteral("Request an Update");
    static inline const QString kIcon = QStringLiteral("assets/icons/edit_pencil_icon_white.svg");

    // The job, its key and the location, as the location page gives them.
    using Fields = LocationUpdateRequest;

    explicit RequestAnUpdateActionButton(Fields fields);

    const Fields& fields() const { return fields_; }
    // A new button with the same fields; no page copies it, the location page builds its own.
    IActionButton* clone() const override;

    void press();

private:
    RequestAnUpdateActionButton(Fields fields, std::optional<QString> viewKey);

    void reactTo(const FormActionCubit& formActions);
    void openFormsPage(const FormGeneratedSuccessState& generated);

    Fields fields_;
};

}  // namespace tarnwell
