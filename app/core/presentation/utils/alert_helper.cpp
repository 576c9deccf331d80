/*
 * Builds a message dialog and hands it to the page host found from the context; where no host is
 * found, no dialog is created.
 */
#include "alert_helper.h"

#include <QWidget>

#include "core/presentation/widgets/alert/alert_message_dialog.h"
#include "quillmere/src/reusable_widgets/page_host.h"

namespace tarnwell {

AlertMessageDialog* AlertHelper::showAlert(QWidget* context, const QString& message) {
    quillmere::PageHost* host = quillmere::PageHost::of(context);
    if (host == nullptr) {
        return nullptr;
    }
    auto* dialog = new AlertMessageDialog(message);
    host->showDialog(dialog, true);
    return dialog;
}

}  // namespace tarnwell
