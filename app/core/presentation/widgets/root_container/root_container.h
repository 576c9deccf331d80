#pragma once

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/analytics/screen_name.h"
#include "core/presentation/widgets/figma/i_close_button.h"
#include "root_container_type.h"

namespace tarnwell {

class DefaultHeader;
class IElementContent;
class IInfoSection;
class ISectionBox;
class DrawerTitle;
class IDetailsContainer;
class IDetailsWidget;
class WindowWidget;

// A details page: its header, its content and its action buttons. A page is made in two steps:
// constructed with its record, then initialised with a close button and the host that will show
// it, which builds its views. The page owns these views and keeps them while no frame shows it,
// so that a page shown again (after a close, from the back stack or in another host) comes back
// as the user left it. A frame borrows the views while it shows the page and gives them back
// when it goes; when the page replaces its views it says so, and views it no longer lists are
// deleted.
class RootContainer : public QObject {
    Q_OBJECT
public:
    explicit RootContainer(std::optional<ScreenName> currentScreenName = std::nullopt);
    ~RootContainer() override;

    QWidget* containerHeader() const { return containerHeader_; }
    QWidget* detailsContainer() const { return detailsContainer_; }
    // Empty until a button is added.
    QList<QWidget*> actionButtons() const;
    // The close button the page was initialised with; nothing before.
    ICloseButton* closeButton() const { return closeButton_; }
    // The screen the page was opened from, if any.
    std::optional<ScreenName> currentScreenName() const { return currentScreenName_; }
    bool isOnTheMapScreen() const { return currentScreenName_ == ScreenName::map; }
    bool isOnTheJobListScreen() const { return currentScreenName_ == ScreenName::jobList; }

    void setContainerHeader(QWidget* header);
    void setDetailsContainer(QWidget* details);
    void addActionButton(QWidget* button);

    // The title view of the page, new at every call.
    virtual DrawerTitle* buildTitle() const = 0;
    // The body of the page, new at every call.
    virtual IDetailsContainer* buildDetailsContainer(QWidget* context) = 0;
    // Appends the page's action views. The host will show the page; the host for update, when
    // given, is a second host that the actions update.
    virtual void addActionButtons(QWidget* context, std::shared_ptr<IDetailsWidget> host,
                                  std::shared_ptr<IDetailsWidget> hostForUpdate) = 0;
    // A copy of the page over a copy of its record, with views of its own, for a second host or
    // the back stack.
    virtual std::shared_ptr<RootContainer> clone() const = 0;
    // A copy initialised for the window or the drawer after the screen turned: its close
    // button closes that host for this page's type; the copy has no screen name.
    virtual std::shared_ptr<RootContainer> createRotatedWindowRootContainer(
        QWidget* context, std::shared_ptr<WindowWidget> window);
    virtual std::shared_ptr<RootContainer> createRotatedDrawerRootContainer(
        QWidget* context, std::shared_ptr<IDetailsWidget> drawer);
    // Saves what the page holds; completes true. Pages with unsaved input save it here.
    [[nodiscard]] virtual QCoro::Task<bool> autoSave();
    // The split screen's buttons of a page beside the job list: the host of the list's details,
    // the list's window, the form panel and the job panel. Only the job page has them; other
    // kinds add nothing.
    virtual void addActionButtonsForSplittableScreen(std::shared_ptr<IDetailsWidget> detailsWidget,
                                                     std::shared_ptr<IDetailsWidget> mainWindow,
                                                     std::shared_ptr<IDetailsWidget> formPanel,
                                                     std::shared_ptr<IDetailsWidget> jobPanel);
    // Whether the back button builds the page again, with a new close button and its own screen
    // name, before it shows it; pages of other kinds come back as they were left.
    virtual bool isReinitialisedOnBack() const { return false; }
    // The job the page shows, or whose forms it holds; none for a page of any other record.
    virtual std::optional<std::int64_t> owningJobId() const { return std::nullopt; }

    // Builds the page for a host, in this order: keeps the close button, builds the header and
    // then the body, sets the screen name (none when not given, whatever the constructor had),
    // and appends the action buttons. Called again, it builds header and body anew and appends
    // the action buttons again. The page takes the close button.
    RootContainer& initRootContainer(QWidget* context, ICloseButton* closeButton,
                                     std::shared_ptr<IDetailsWidget> host,
                                     std::shared_ptr<IDetailsWidget> detailsWidgetForUpdate = {},
                                     std::optional<ScreenName> screenName = std::nullopt);
    // A header of the page's title and close button, for this host.
    DefaultHeader* buildHeader(std::shared_ptr<IDetailsWidget> detailsWidget) const;
    // Replaces the header with one that has the given close button; the page's own close button
    // stays the one it was initialised with.
    RootContainer& buildHeaderForSplittableScreen(ICloseButton* closeButton,
                                                  std::shared_ptr<IDetailsWidget> detailsWidget);
    // Builds the body for the job list's split screen, which it was opened from.
    void initRootContainerForSplittableScreen(QWidget* context);

    RootContainerType type() const { return RootContainerType::of(*this); }
    // The text form of a page is the name of its type.
    QString toString() const { return type().name(); }

    // The section builders of page bodies: each appends to the list it is given, nothing when its
    // input is empty. A general section labelled "General"; a health-and-safety section
    // "Heath & Safety" whose label is not shown; a linked-contacts section
    // "Linked/Related Contacts"; a plain box of the rows.
    static void addGeneralSection(const QList<std::shared_ptr<ISectionBox>>& sectionBoxes,
                                  QList<std::shared_ptr<IInfoSection>>& sections);
    static void addHealthAndSafetySection(const QList<std::shared_ptr<ISectionBox>>& sectionBoxes,
                                          QList<std::shared_ptr<IInfoSection>>& sections);
    static void addReportableSection(const QList<std::shared_ptr<ISectionBox>>& sectionBoxes,
                                     QList<std::shared_ptr<IInfoSection>>& sections);
    static void addDefaultSectionBox(const QList<std::shared_ptr<IElementContent>>& elementContents,
                                     QList<std::shared_ptr<ISectionBox>>& sectionBoxes);

    // Takes back the views that lie inside the frame, which is about to go or to rebuild.
    void reclaimViews(const QWidget* frame);

signals:
    // Header, body or action buttons were replaced: a frame showing the page takes the new ones.
    void viewsChanged();

protected:
    // Drops the action buttons, for kinds whose actions start afresh at each initialisation.
    void clearActionButtons();
    // For copies that take their screen name without an initialisation.
    void setCurrentScreenName(std::optional<ScreenName> screenName) {
        currentScreenName_ = screenName;
    }

private:
    void keep(QWidget* view);
    // Deletes a view the page no longer shows, once the event that may come from it is over.
    void retire(QWidget* view);
    void replaceHeader(QWidget* header);
    void replaceDetails(QWidget* details);

    // Parent of the views while no frame shows them; never shown itself.
    std::unique_ptr<QWidget> shelf_;
    QPointer<QWidget> containerHeader_;
    QPointer<QWidget> detailsContainer_;
    std::optional<ScreenName> currentScreenName_;
    QPointer<ICloseButton> closeButton_;
    QList<QPointer<QWidget>> actionButtons_;
};

}  // namespace tarnwell
