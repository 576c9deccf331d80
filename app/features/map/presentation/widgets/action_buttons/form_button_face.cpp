/*
 * Joins a look's click to the subclass's press() and keeps the shared flag true until the
 * operation started there has ended. The flag is on the heap, so a replaced face and its successor
 * read the same value.
 */
#include "form_button_face.h"

#include <QVBoxLayout>

#include "core/presentation/utils/detached_task.h"

namespace tarnwell {

FormButtonFace::FormButtonFace(JobFormParams params, Busy busy, const QString& label,
                               ActionButtonVariant variant, QWidget* parent)
    : QWidget(parent),
      params_(params),
      busy_(busy != nullptr ? std::move(busy) : std::make_shared<bool>(false)),
      look_(new ActionButtonLook(label, QString(), variant, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(look_);
    connect(look_, &ActionButtonLook::clicked, this, [this] { press(); });
}

namespace {

// Takes the flag by value, so the coroutine frame keeps it alive once the face is deleted.
[[nodiscard]] QCoro::Task<void> formFaceOperationWhileBusy(FormButtonFace::Busy busy,
                                                           QCoro::Task<void> operation) {
    *busy = true;
    try {
        co_await std::move(operation);
    } catch (...) {
        *busy = false;
        // Rethrown after the flag is cleared, so a failed operation leaves the button pressable.
        throw;
    }
    *busy = false;
}

}  // namespace

void FormButtonFace::runWhileBusy(QCoro::Task<void> operation) const {
    runDetached(formFaceOperationWhileBusy(busy_, std::move(operation)));
}

}  // namespace tarnwell
