#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "core/presentation/utils/page_switcher.h"
#include "core/presentation/widgets/buttons/try_again_or_sign_out.h"
#include "cubit/erp_instance_list_cubit.h"
#include "erp_instance_picker_sources.h"

namespace tarnwell {

// The ERP instance picker: fetches the account's instances when first shown, then goes to the
// no-access screen for none, registers the only one without asking, or offers the choice in the
// variant of the device class. When the list cannot be had or the only instance cannot be
// registered, it says why and offers to fetch the list again or to sign out.
class DeviceErpInstanceList : public QWidget {
    Q_OBJECT
public:
    // A source left empty in what is given keeps the picker from registering (a choice is made
    // when none is given).
    DeviceErpInstanceList(std::shared_ptr<ErpInstanceListCubit> cubit,
                          ErpInstancePickerSources sources, QWidget* parent = nullptr);

    QWidget* current() const { return pages_.current(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The page of the current state; builds only.
    void render();
    // What the current state asks for besides its page: the first fetch, the failure's event.
    void actOnState();
    void onStateChanged();
    void autoRegistration(const ErpInstance& instance);
    TryAgainOrSignOut::Actions waysOn();
    // The list again, and with one entry its registration.
    void fetchAgain();
    void signOut();

    std::shared_ptr<ErpInstanceListCubit> cubit_;
    ErpInstancePickerSources sources_;
    PageSwitcher pages_;
    bool rendered_ = false;
    // Why the automatic registration failed, until the list is fetched again.
    std::optional<QString> registrationFailure_;
};

}  // namespace tarnwell
