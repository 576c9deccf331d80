#pragma once

#include <QString>
#include <QStringList>

#include "core/presentation/widgets/root_container/root_container_of.h"
#include "i_map_details_page_factory.h"

namespace tarnwell {

// What a placeholder page shows: a title and lines of text.
struct MapDetailsPlaceholderText {
    QString title;
    QStringList lines;
};

// The page of a record tapped on the main map until the kind's own details panel is there:
// its title in the header and a few of its fields as the body. One page type per kind, so
// that each kind is closed and tracked by its own type.
template <MapDetailsKind Kind>
class MapDetailsPlaceholderPage final : public RootContainerOf<MapDetailsPlaceholderText> {
public:
    using RootContainerOf::RootContainerOf;

    DrawerTitle* buildTitle() const override;
    IDetailsContainer* buildDetailsContainer(QWidget* context) override;
    void addActionButtons(QWidget*, std::shared_ptr<IDetailsWidget>,
                          std::shared_ptr<IDetailsWidget>) override {}
    std::shared_ptr<RootContainer> clone() const override {
        return std::make_shared<MapDetailsPlaceholderPage>(containerData(), currentScreenName());
    }
    bool isReinitialisedOnBack() const override { return true; }
};

extern template class MapDetailsPlaceholderPage<MapDetailsKind::location>;
extern template class MapDetailsPlaceholderPage<MapDetailsKind::registerRecord>;
extern template class MapDetailsPlaceholderPage<MapDetailsKind::enterpriseJob>;
extern template class MapDetailsPlaceholderPage<MapDetailsKind::property>;

}  // namespace tarnwell
