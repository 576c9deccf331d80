#pragma once

#include <QRect>
#include <QWidget>
#include <memory>

namespace tarnwell {

class RootContainer;

// The frame of an open window, built from its host's page: the page's header, the page's action
// buttons and its details content, top to bottom, on a white ground with a soft shadow. The
// frame borrows the page's views and gives them back to the page when it goes.
class IWindowContainer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 393;
    static constexpr int kShadowBlurRadius = 20;

    ~IWindowContainer() override;

    const std::shared_ptr<RootContainer>& rootContainer() const { return rootContainer_; }

    // Where the frame lies within the area of the view that shows it.
    virtual QRect placementIn(const QSize& area) const = 0;

protected:
    IWindowContainer(std::shared_ptr<RootContainer> page, int bottomCornerRadius, QWidget* parent);

    // Lays out header, action section and details; the details take the height left when
    // detailsFill is set, else only what they need. Built again whenever the page replaces its
    // views.
    void build(bool detailsFill);
    // Nothing when the page has no action buttons, else the band holding them in one row.
    QWidget* buildActionButtonSection();
    // The height the content needs at the frame's width.
    int contentHeight() const;

    void paintEvent(QPaintEvent* event) override;

private:
    void lay();
    void rebuild();

    std::shared_ptr<RootContainer> rootContainer_;
    int bottomCornerRadius_;
    bool detailsFill_ = false;
    QWidget* actionButtonSection_ = nullptr;
};

}  // namespace tarnwell
