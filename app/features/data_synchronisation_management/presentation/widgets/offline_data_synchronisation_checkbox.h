/*
 * Ties the shared checkbox to the offline data text and the caller's flag. No behaviour is
 * overridden, so a change of the box runs through the base class alone, with no second flag
 * involved.
 */
#pragma once

#include "data_synchronisation_checkbox.h"
#include "features/data_synchronisation_management/presentation/data_synchronisation_texts.h"

namespace tarnwell {

// "Offline Data": changes only its own flag.
class OfflineDataSynchronisationCheckbox : public DataSynchronisationCheckbox {
public:
    OfflineDataSynchronisationCheckbox(bool* flag, std::function<void()> changed,
                                       QWidget* parent = nullptr)
        : DataSynchronisationCheckbox(DataSynchronisationTexts::kOfflineData, flag,
                                      std::move(changed), parent) {
        setObjectName(QStringLiteral("offlineDataCheckbox"));
    }
};

}  // namespace tarnwell
