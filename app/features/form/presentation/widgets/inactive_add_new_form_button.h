#pragma once

#include <QPushButton>

namespace tarnwell {

// "Add" while no part is chosen: grey and disabled.
class InactiveAddNewFormButton final : public QPushButton {
    Q_OBJECT
public:
    explicit InactiveAddNewFormButton(QWidget* parent = nullptr);
};

}  // namespace tarnwell
