#pragma once

#include <QPushButton>
#include <QString>
#include <memory>
#include <optional>

#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/i_details_container.h"
#include "core/presentation/widgets/root_container/root_container_of.h"

namespace tarnwell::testing {

// The record of a probe page: a title and how many action buttons it has.
struct ProbeRecord {
    QString title;
    int actions = 0;
};

// A page built only by initialisation, which notes what its builders saw. Its action buttons
// start afresh at every initialisation. Pages of the kind Returning are built again by back.
template <bool Returning>
class ProbePageOf final : public RootContainerOf<ProbeRecord> {
public:
    using RootContainerOf::RootContainerOf;

    DrawerTitle* buildTitle() const override { return new DrawerTitle(containerData().title); }

    IDetailsContainer* buildDetailsContainer(QWidget*) override {
        screenNameSeenByBody = currentScreenName();
        ++bodiesBuilt;
        auto* body = new IDetailsContainer();
        body->setObjectName(QStringLiteral("probeBody"));
        body->setFixedHeight(60);
        return body;
    }

    void addActionButtons(QWidget*, std::shared_ptr<IDetailsWidget> host,
                          std::shared_ptr<IDetailsWidget> hostForUpdate) override {
        screenNameSeenByActions = currentScreenName();
        actionHost = host;
        actionHostForUpdate = hostForUpdate;
        ++actionRuns;
        clearActionButtons();
        for (int index = 0; index < containerData().actions; ++index) {
            addActionButton(new QPushButton(QStringLiteral("Action %1").arg(index + 1)));
        }
    }

    std::shared_ptr<RootContainer> clone() const override {
        return std::make_shared<ProbePageOf>(containerData(), currentScreenName());
    }

    bool isReinitialisedOnBack() const override { return Returning; }

    std::optional<ScreenName> screenNameSeenByBody;
    std::optional<ScreenName> screenNameSeenByActions;
    std::shared_ptr<IDetailsWidget> actionHost;
    std::shared_ptr<IDetailsWidget> actionHostForUpdate;
    int bodiesBuilt = 0;
    int actionRuns = 0;
};

// A page kind that back builds again, as job and location pages are.
using ReturningProbePage = ProbePageOf<true>;
// A page kind that back shows as it was left.
using ProbePage = ProbePageOf<false>;

}  // namespace tarnwell::testing
