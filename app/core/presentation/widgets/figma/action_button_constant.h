#pragma once

#include <QString>
#include <optional>

#include "action_button_look.h"

namespace tarnwell {

// What a button without fields is: its label, icon, colours and key, fixed for the process. Each
// such kind has two, the keyless one its pages place and the keyed one every copy shows, and
// every view of the kind shows one of them; a view's constant tells which it is.
struct ActionButtonConstant {
    QString label;
    // Empty for the label-only layout.
    QString iconKey;
    ActionButtonVariant variant = ActionButtonVariant::inactiveLight;
    std::optional<QString> viewKey;
};

}  // namespace tarnwell
