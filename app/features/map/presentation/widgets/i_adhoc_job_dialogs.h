#pragma once

#include <QString>
#include <vector>

#include "features/adhoc_job/domain/models/adhoc_form_model.h"

class QWidget;

namespace tarnwell {

// The dialogs of an adhoc job's creation from the map, opened on a view. A tap beside any of
// them does not close it.
class IAdhocJobDialogs {
public:
    virtual ~IAdhocJobDialogs() = default;

    // "New Job" with the job types offered.
    virtual void openNewJobModal(QWidget* context, std::vector<AdhocFormModel> definitions) = 0;
    // An alert without title: the text, shown as plain text, and "OK", which closes it.
    virtual void showAlert(QWidget* context, const QString& message) = 0;
};

}  // namespace tarnwell
