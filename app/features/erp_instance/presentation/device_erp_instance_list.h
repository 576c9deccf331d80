#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "cubit/erp_instance_list_cubit.h"
#include "erp_instance_picker_sources.h"

namespace tarnwell {

// The ERP instance picker: fetches the account's instances when first shown, then goes to the
// no-access screen for none, registers the only one without asking, or offers the choice in the
// variant of the device class.
class DeviceErpInstanceList : public QWidget {
    Q_OBJECT
public:
    DeviceErpInstanceList(std::shared_ptr<ErpInstanceListCubit> cubit,
                          ErpInstancePickerSources sources, QWidget* parent = nullptr);
    // Takes the sign-in state holder and the registration from the root view's providers once
    // it is shown.
    explicit DeviceErpInstanceList(std::shared_ptr<ErpInstanceListCubit> cubit,
                                   QWidget* parent = nullptr);

    QWidget* current() const { return current_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void resolveSources();
    void render();
    void onStateChanged();
    void autoRegistration(const ErpInstance& instance);
    void replaceWith(QWidget* next);

    std::shared_ptr<ErpInstanceListCubit> cubit_;
    ErpInstancePickerSources sources_;
    QPointer<QWidget> current_;
    bool rendered_ = false;
};

}  // namespace tarnwell
