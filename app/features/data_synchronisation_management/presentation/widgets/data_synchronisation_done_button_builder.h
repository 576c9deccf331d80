#pragma once

#include <QPushButton>
#include <QWidget>
#include <functional>

#include "features/data_synchronisation_management/presentation/cubit/data_synchronisation_management_state.h"

namespace tarnwell {

// "Done" in the theme's main button look, once a run has succeeded; nothing before.
class DataSynchronisationDoneButtonBuilder : public QWidget {
    Q_OBJECT
public:
    DataSynchronisationDoneButtonBuilder(std::function<void()> done, QWidget* parent = nullptr);

    void refresh(const DataSynchronisationManagementState& state);
    QPushButton* button() const { return button_; }

private:
    QPushButton* button_;
};

}  // namespace tarnwell
