#pragma once

#include "core/presentation/widgets/root_container/root_container_of.h"
#include "features/health_and_safety/domain/models/health_and_safety_view_model.h"

namespace tarnwell {

// The page of one health-and-safety record tapped on the map: one yellow box with the warning
// icon, the record's classification and, below it, its note. It has no actions.
class HealthAndSafetyDetailsRootContainer final : public RootContainerOf<HealthAndSafetyViewModel> {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Health & Safety Details");

    using RootContainerOf::RootContainerOf;

    DrawerTitle* buildTitle() const override;
    IDetailsContainer* buildDetailsContainer(QWidget* context) override;
    void addActionButtons(QWidget* context, std::shared_ptr<IDetailsWidget> host,
                          std::shared_ptr<IDetailsWidget> hostForUpdate) override;
    // Over a copy of the record that is not selected, without views until initialised.
    std::shared_ptr<RootContainer> clone() const override;
    // Their close buttons also clear the record's selection on the map.
    std::shared_ptr<RootContainer> createRotatedWindowRootContainer(
        QWidget* context, std::shared_ptr<WindowWidget> window) override;
    std::shared_ptr<RootContainer> createRotatedDrawerRootContainer(
        QWidget* context, std::shared_ptr<IDetailsWidget> drawer) override;

private:
    std::shared_ptr<RootContainer> rotatedPage(QWidget* context,
                                               std::shared_ptr<IDetailsWidget> host) const;
};

}  // namespace tarnwell
