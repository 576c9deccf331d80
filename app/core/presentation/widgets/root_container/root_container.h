#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "root_container_type.h"

namespace tarnwell {

// A details page: its header, its content and its action buttons. The page owns these views and
// keeps them while no frame shows it, so that a page shown again (after a close, from the back
// stack or in another host) comes back as the user left it. A frame borrows the views while it
// shows the page and gives them back when it goes.
class RootContainer {
public:
    RootContainer();
    virtual ~RootContainer();

    RootContainer(const RootContainer&) = delete;
    RootContainer& operator=(const RootContainer&) = delete;

    QWidget* containerHeader() const { return containerHeader_; }
    QWidget* detailsContainer() const { return detailsContainer_; }
    // Empty until a button is added.
    QList<QWidget*> actionButtons() const;

    void setContainerHeader(QWidget* header);
    void setDetailsContainer(QWidget* details);
    void addActionButton(QWidget* button);

    // A copy of the page with views of its own, for a second host.
    virtual std::shared_ptr<RootContainer> clone() const = 0;

    RootContainerType type() const { return RootContainerType::of(*this); }
    // The text form of a page is the name of its type.
    QString toString() const { return type().name(); }

    // Takes back the views that lie inside the frame, which is about to go.
    void reclaimViews(const QWidget* frame);

private:
    void keep(QWidget* view);

    // Parent of the views while no frame shows them; never shown itself.
    std::unique_ptr<QWidget> shelf_;
    QPointer<QWidget> containerHeader_;
    QPointer<QWidget> detailsContainer_;
    QList<QPointer<QWidget>> actionButtons_;
};

}  // namespace tarnwell
