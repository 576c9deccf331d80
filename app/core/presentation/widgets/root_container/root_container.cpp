/*
 * Builds a page's header, body, close button and action buttons, and moves them between a hidden
 * shelf widget and the frame that shows them. Ownership follows the Qt parent: a view on the shelf
 * goes with the page, while one inside a frame would be deleted with that frame unless
 * reclaimViews takes it back first. Initialisation builds the views in a fixed order and then
 * emits viewsChanged. Replaced views are hidden at once and deleted later.
 */
#include "root_container.h"

#include <QCoreApplication>

#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/default_header.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/i_details_container.h"
#include "core/presentation/widgets/window/window_widget.h"

namespace tarnwell {

namespace {

// A copy of the page, initialised for a host that closes it by its type.
std::shared_ptr<RootContainer> rotatedCopy(const RootContainer& page, QWidget* context,
                                           std::shared_ptr<IDetailsWidget> host) {
    std::shared_ptr<RootContainer> copy = page.clone();
    // The host is shared with the close button here and moved only in the next statement, so both
    // the button and the page get it.
    auto* closeButton =
        new DefaultCloseButton(ICloseButton::closingWithTypeChecking(host, page.type()));
    copy->initRootContainer(context, closeButton, std::move(host));
    return copy;
}

}  // namespace

RootContainer::RootContainer(std::optional<ScreenName> currentScreenName)
    : shelf_(std::make_unique<QWidget>()), currentScreenName_(currentScreenName) {
    shelf_->setObjectName(QStringLiteral("rootContainerShelf"));
}

RootContainer::~RootContainer() {
    // Pages kept in static stacks may outlive the application object; their views cannot be
    // deleted then, and the process is ending anyway.
    if (QCoreApplication::instance() == nullptr) {
        static_cast<void>(shelf_.release());
    }
}

QList<QWidget*> RootContainer::actionButtons() const {
    QList<QWidget*> buttons;
    // The list holds guarded pointers, so a button deleted elsewhere turns null and is skipped.
    for (const QPointer<QWidget>& button : actionButtons_) {
        if (button) {
            buttons.append(button);
        }
    }
    return buttons;
}

void RootContainer::setContainerHeader(QWidget* header) {
    keep(header);
    containerHeader_ = header;
}

void RootContainer::setDetailsContainer(QWidget* details) {
    keep(details);
    detailsContainer_ = details;
}

void RootContainer::addActionButton(QWidget* button) {
    keep(button);
    actionButtons_.append(button);
}

std::shared_ptr<RootContainer> RootContainer::createRotatedWindowRootContainer(
    QWidget* context, std::shared_ptr<WindowWidget> window) {
    return rotatedCopy(*this, context, std::move(window));
}

std::shared_ptr<RootContainer> RootContainer::createRotatedDrawerRootContainer(
    QWidget* context, std::shared_ptr<IDetailsWidget> drawer) {
    return rotatedCopy(*this, context, std::move(drawer));
}

void RootContainer::addActionButtonsForSplittableScreen(std::shared_ptr<IDetailsWidget>,
                                                        std::shared_ptr<IDetailsWidget>,
                                                        std::shared_ptr<IDetailsWidget>,
                                                        std::shared_ptr<IDetailsWidget>) {
}

QCoro::Task<bool> RootContainer::autoSave() {
    // The base page has nothing to save and completes at once.
    co_return true;
}

RootContainer& RootContainer::initRootContainer(
    QWidget* context, ICloseButton* closeButton, std::shared_ptr<IDetailsWidget> host,
    std::shared_ptr<IDetailsWidget> detailsWidgetForUpdate, std::optional<ScreenName> screenName) {
    // A page may be initialised again with the same close button, which must then survive.
    if (closeButton_ != closeButton) {
        retire(closeButton_);
    }
    // Putting the button on the shelf also takes a reused one out of the old header, which is
    // deleted further down. The member must be set before buildHeader, which reads it.
    keep(closeButton);
    closeButton_ = closeButton;
    replaceHeader(buildHeader(host));
    replaceDetails(buildDetailsContainer(context));
    currentScreenName_ = screenName;
    // The host is moved only here, at its last use; the header was given a copy.
    addActionButtons(context, std::move(host), std::move(detailsWidgetForUpdate));
    // Sent after all the parts are in place, so a frame that reacts to it finds the new header,
    // body and buttons together.
    emit viewsChanged();
    return *this;
}

DefaultHeader* RootContainer::buildHeader(std::shared_ptr<IDetailsWidget> detailsWidget) const {
    return new DefaultHeader(buildTitle(), closeButton_, std::move(detailsWidget));
}

RootContainer& RootContainer::buildHeaderForSplittableScreen(
    ICloseButton* closeButton, std::shared_ptr<IDetailsWidget> detailsWidget) {
    // The given button goes into the header only; closeButton_ is left alone, and replaceHeader
    // rescues it from the old header.
    replaceHeader(new DefaultHeader(buildTitle(), closeButton, std::move(detailsWidget)));
    emit viewsChanged();
    return *this;
}

// Replaces the body alone; the header, close button and action buttons stay as they are.
void RootContainer::initRootContainerForSplittableScreen(QWidget* context) {
    replaceDetails(buildDetailsContainer(context));
    currentScreenName_ = ScreenName::jobList;
    emit viewsChanged();
}

void RootContainer::reclaimViews(const QWidget* frame) {
    QList<QWidget*> views = actionButtons();
    // The header comes before the close button on purpose. Once the header is back on the shelf, a
    // close button inside it is no longer under the frame, so it stays in its header instead of
    // being pulled out.
    views << containerHeader_ << detailsContainer_ << closeButton_;
    for (QWidget* view : views) {
        // A view that another frame has taken meanwhile stays there.
        if (view != nullptr && frame->isAncestorOf(view)) {
            keep(view);
        }
    }
}

void RootContainer::clearActionButtons() {
    for (const QPointer<QWidget>& button : actionButtons_) {
        retire(button);
    }
    // The deletions are still pending at this point, so without this the retired buttons would
    // stay listed until the event loop runs.
    actionButtons_.clear();
}

void RootContainer::keep(QWidget* view) {
    if (view != nullptr) {
        // Changing the parent also hides the view and takes it out of the widget it was in.
        view->setParent(shelf_.get());
    }
}

void RootContainer::retire(QWidget* view) {
    if (view == nullptr) {
        return;
    }
    view->hide();
    // Deletion waits for the event loop, since the view may be the sender of the event being
    // handled, such as a click on the old close button.
    view->deleteLater();
}

void RootContainer::replaceHeader(QWidget* header) {
    QWidget* old = containerHeader_;
    // The close button may lie in the old header; it stays the page's.
    if (old != nullptr && closeButton_ != nullptr && old->isAncestorOf(closeButton_)
        && !header->isAncestorOf(closeButton_)) {
        keep(closeButton_);
    }
    // The new header is stored before the old one is retired, and setting the same header again
    // deletes nothing.
    setContainerHeader(header);
    if (old != header) {
        retire(old);
    }
}

void RootContainer::replaceDetails(QWidget* details) {
    // The old body is remembered first, because setDetailsContainer overwrites the member.
    QWidget* old = detailsContainer_;
    setDetailsContainer(details);
    if (old != details) {
        retire(old);
    }
}

}  // namespace tarnwell
