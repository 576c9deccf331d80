#pragma once

#include <QCoroTask>
#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <memory>

class QPushButton;

namespace tarnwell {

class FormActionCubit;

// "Remove item": asks whether to remove one added part of a job's forms. "Cancel" closes it and
// takes the focus from the field being edited; "Remove" deletes the part through the form
// actions, with both buttons disabled meanwhile so that one press removes one part, and then
// closes it. It deletes itself once closed.
class RemoveFormPartDialog final : public QDialog {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Remove item");
    static inline const QString kQuestion =
        QStringLiteral("Are you sure you want to remove this part?");
    static inline const QString kCancel = QStringLiteral("Cancel");
    static inline const QString kRemove = QStringLiteral("Remove");

    struct Part {
        std::int64_t primaryFormId = 0;
        std::int64_t jobFormPartId = 0;
        std::int64_t jobId = 0;
    };

    RemoveFormPartDialog(std::shared_ptr<FormActionCubit> formActions, Part part, QWidget* parent);

    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* removeButton() const { return remove_; }
    bool isRemoving() const { return removing_; }

private:
    void cancel();
    void remove();
    [[nodiscard]] static QCoro::Task<void> removeThenClose(
        std::shared_ptr<FormActionCubit> formActions, Part part,
        QPointer<RemoveFormPartDialog> dialog);

    std::shared_ptr<FormActionCubit> formActions_;
    Part part_;
    QPushButton* cancel_;
    QPushButton* remove_;
    bool removing_ = false;
};

}  // namespace tarnwell
