#pragma once

#include <QPushButton>
#include <memory>

#include "features/form/presentation/cubit/i_form_part_creator.h"

namespace tarnwell {

// "Add" once a part is chosen: creates it through the form actions, then closes the dialog it
// lies in when that is still open. An error thrown by the action leaves the dialog open.
class CreateFormPartButton final : public QPushButton {
    Q_OBJECT
public:
    CreateFormPartButton(std::shared_ptr<IFormPartCreator> formActions, AdhocFormModel definition,
                         std::int64_t jobId, std::int64_t formId, QWidget* parent = nullptr);

    const AdhocFormModel& definition() const { return definition_; }
    // The dialog's selection moved to another definition.
    void setDefinition(AdhocFormModel definition) { definition_ = std::move(definition); }

private:
    void create();

    std::shared_ptr<IFormPartCreator> formActions_;
    AdhocFormModel definition_;
    std::int64_t jobId_;
    std::int64_t formId_;
};

}  // namespace tarnwell
