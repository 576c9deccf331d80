#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QVariantAnimation;
class QVBoxLayout;

namespace tarnwell {

class IDetailsWidget;
class SplitScreenCubit;
class WindowWidgetView;

// The tablet job list's screen of up to three side-by-side panels: the job list, the selected
// job's details and a form of that job. Every change of the split-screen state slides the
// panels to their new places over 500 ms, from wherever they are, also mid-slide. On a tablet
// in portrait the job list fills the screen alone, whatever the state.
class SplittableScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlideMs = 500;
    static constexpr int kMargin = 24;

    explicit SplittableScreen(QWidget* panelOneContent, QWidget* parent = nullptr);

    QWidget* panelOneContent() const { return panelOneContent_; }
    QWidget* panelOne() const { return panels_[0]; }
    QWidget* panelTwo() const { return panels_[1]; }
    QWidget* panelThree() const { return panels_[2]; }
    QVariantAnimation* slide() const { return slide_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void bind();
    void onStateChanged();
    void fillPanels();
    void fillPanel(int index, const std::shared_ptr<IDetailsWidget>& host, const QMargins& margins);
    std::array<QRect, 3> targets() const;
    // Snaps the panels into place, or retargets a slide in flight.
    void arrange();
    void startSlide();
    void applySlide(double progress);
    void arrangePortrait();

    QWidget* panelOneContent_;
    std::array<QWidget*, 3> panels_{};
    std::array<QVBoxLayout*, 3> layouts_{};
    std::array<QPointer<WindowWidgetView>, 3> hostViews_{};
    std::array<QRect, 3> from_{};
    std::array<QRect, 3> to_{};
    QVariantAnimation* slide_;
    std::shared_ptr<SplitScreenCubit> cubit_;
    std::optional<bool> portrait_;
};

}  // namespace tarnwell
