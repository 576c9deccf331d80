#pragma once

#include <QString>

#include "i_analytics_service.h"

class QWidget;

namespace tarnwell {

// Where the details views stand at the moment it is made, read through a view: "window" while
// a side window is open above the view, else the drawer's size. Taken as a value, so an event
// logged later does not reach back to a view that may have gone.
class ViewContainerState final : public IDataContainerState {
public:
    explicit ViewContainerState(const QWidget* view);

    QString containerView() const override { return containerView_; }

private:
    QString containerView_;
};

}  // namespace tarnwell
