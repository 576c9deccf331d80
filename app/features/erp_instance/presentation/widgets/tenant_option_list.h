#pragma once

#include <QCoroTask>
#include <QWidget>
#include <vector>

#include "features/erp_instance/domain/entities/erp_instance.h"
#include "features/erp_instance/presentation/erp_instance_picker_sources.h"

class QComboBox;
class QPushButton;

namespace tarnwell {

// The choice of an instance: the selection menu of the given width, a gap of 12 and "Next",
// which registers the chosen instance. "Next" waits while its registration runs, so one press
// sends one registration, also when a turn of the tablet has built the choice anew.
class TenantOptionList : public QWidget {
    Q_OBJECT
public:
    TenantOptionList(std::vector<ErpInstance> list, int width, ErpInstancePickerSources sources,
                     QWidget* parent = nullptr);

    // "Acme-PROD": the tenant's name, "-" and the instance's name.
    static QString labelOf(const ErpInstance& instance);
    // The first entry whose label holds the text, ignoring case; none for no such entry.
    static std::optional<int> firstContaining(const std::vector<ErpInstance>& list,
                                              const QString& text);

    const ErpInstance& chosen() const { return list_.at(choice_->state().chosen); }
    QComboBox* menu() const { return menu_; }
    QPushButton* nextButton() const { return next_; }

private:
    void highlight(const QString& typed);
    void registerChosen();
    [[nodiscard]] static QCoro::Task<void> runRegistration(ErpInstancePickerSources sources,
                                                           RegistrationApiParams params);

    std::vector<ErpInstance> list_;
    ErpInstancePickerSources sources_;
    // The picker's, or one of its own when built alone.
    std::shared_ptr<ErpInstanceChoice> choice_;
    QComboBox* menu_;
    QPushButton* next_;
};

}  // namespace tarnwell
