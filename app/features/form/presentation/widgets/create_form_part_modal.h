#pragma once

#include <QDialog>
#include <QSizeF>
#include <memory>
#include <optional>
#include <vector>

#include "features/form/presentation/cubit/i_form_part_creator.h"

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace tarnwell {

class CreateFormPartButton;

// "New Part": the adhoc forms that may be added to a job, one row each, and "Cancel" and
// "Add". A click outside does not close it; it deletes itself once closed.
class CreateFormPartModal final : public QDialog {
    Q_OBJECT
public:
    // definitions: in the order received; formId: the job's primary form.
    CreateFormPartModal(std::shared_ptr<IFormPartCreator> formActions,
                        std::vector<AdhocFormModel> definitions, std::int64_t jobId,
                        std::int64_t formId, QWidget* parent);

    // Opens the dialog over the view, with the form actions the view tree provides.
    static CreateFormPartModal* present(QWidget* context, std::vector<AdhocFormModel> definitions,
                                        std::int64_t jobId, std::int64_t formId);

    // 24 from each side on a phone, half the screen on a tablet in portrait, 0.4 of it in
    // landscape.
    static int widthFor(QSizeF screen);

    const std::optional<AdhocFormModel>& selected() const { return selected_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildList();
    QPushButton* buildRow(const AdhocFormModel& definition);
    void select(const AdhocFormModel& definition);
    void refreshRows();
    // Each row as tall as its wrapped name; the list as tall as its rows, up to the maximum.
    void fitRows(int rowWidth, int maximumListHeight);
    void showAddButton();
    void cancel();

    std::shared_ptr<IFormPartCreator> formActions_;
    std::vector<AdhocFormModel> definitions_;
    std::int64_t jobId_;
    std::int64_t formId_;
    std::optional<AdhocFormModel> selected_;
    std::vector<QPushButton*> rows_;
    QWidget* list_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    QWidget* inactiveButton_ = nullptr;
    CreateFormPartButton* createButton_ = nullptr;
};

}  // namespace tarnwell
