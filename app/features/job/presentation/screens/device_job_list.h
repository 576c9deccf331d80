#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "core/presentation/utils/page_switcher.h"
#include "features/job/presentation/cubit/job_list_state.h"

namespace tarnwell {

class DrawerWidget;
class DrawerWidgetView;
class IDetailsWidget;
class IJobDetailsPageFactory;
class JobListCubit;
class WindowWidget;

// The screen of the job-list tab: the list of the job list state (loading, then the phone list
// or the tablet groups), the app menu bar, and the details of the selected job, in the bottom
// drawer on phones and upright tablets and in the split screen on tablets held sideways. The
// drawer and the split window live as long as the screen.
class DeviceJobList final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMenuBarHeight = 80;

    explicit DeviceJobList(QWidget* parent = nullptr);
    ~DeviceJobList() override;

    // The scaffold of the job list on screen; nothing when none is.
    static QWidget* globalKey();
    // Resets the drawer height and deselects the job; set afresh at every build.
    static std::function<void()>& deselectJobCard();

    const std::shared_ptr<DrawerWidget>& drawer() const { return drawer_; }
    const std::shared_ptr<WindowWidget>& splitWindow() const { return splitWindow_; }
    // The details view of the current layout.
    const std::shared_ptr<IDetailsWidget>& detailsView() const { return detailsView_; }
    // The loader, the phone list or the tablet list.
    QWidget* listView() const { return list_.current(); }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void bind();
    void build();
    void showList();
    void onStateChanged();
    [[nodiscard]] QCoro::Task<void> react(JobListState state);
    [[nodiscard]] QCoro::Task<void> unselectJob();
    [[nodiscard]] QCoro::Task<void> loadJobDetailsDrawer(JobListState state);
    [[nodiscard]] QCoro::Task<void> loadJobDetailsForSplittableScreen(JobListState state);
    const JobModel* selectedJobOf(const JobListState& state) const;
    void showError(const QString& message);

    [[nodiscard]] static QCoro::Task<bool> drawerWidgetOnClose(
        QWidget* context, std::shared_ptr<IDetailsWidget> detailsView);
    [[nodiscard]] static QCoro::Task<bool> windowWidgetOnClose(
        QWidget* context, std::shared_ptr<IDetailsWidget> window);
    static std::shared_ptr<JobListCubit> globalCubit();

    std::shared_ptr<JobListCubit> cubit_;
    std::shared_ptr<IJobDetailsPageFactory> pages_;
    std::shared_ptr<DrawerWidget> drawer_;
    std::shared_ptr<WindowWidget> splitWindow_;
    std::shared_ptr<IDetailsWidget> detailsView_;
    QWidget* scaffold_;
    QWidget* listHost_;
    PageSwitcher list_;
    DrawerWidgetView* drawerView_;
    std::optional<int> shownDevice_;
    std::optional<bool> shownPortrait_;
    bool bound_ = false;
};

}  // namespace tarnwell
