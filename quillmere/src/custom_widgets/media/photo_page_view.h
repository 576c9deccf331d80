#pragma once

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace quillmere {

// Horizontal pages, one per photo, that snap to whole pages: a drag moves them and the release
// settles on the nearest page (a quick flick turns one), bouncing back at the ends. Pages are
// made when they come next to the shown one. The view reports a new page once it rests on it.
class PhotoPageView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kNeighbourMoveMs = 500;
    static constexpr int kSettleMs = 300;
    static constexpr double kFlickShare = 0.2;

    // Makes page i as a child of the parent, the view.
    using PageMaker = std::function<QWidget*(int index, QWidget* parent)>;

    explicit PhotoPageView(PageMaker maker, QWidget* parent = nullptr);

    // Drops every page and shows count pages at the index.
    void reset(int count, int index);
    int count() const { return count_; }
    // The page the view rests on, or moves to.
    int page() const { return page_; }
    // The page widget, null unless it was made.
    QWidget* pageWidget(int index) const;
    bool isAnimating() const;

    void jumpToPage(int index);
    // Over 500 ms with an ease-out curve.
    void animateToPage(int index);
    // While off, drags do not move the pages.
    void setPagingEnabled(bool enabled);
    bool isPagingEnabled() const { return pagingEnabled_; }

signals:
    void pageChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void moveTo(int index, int durationMs, QEasingCurve curve);
    void setOffset(double offset);
    void rest(int index);
    void ensurePagesAround(double offset);
    void placePages();

    PageMaker maker_;
    int count_ = 0;
    int page_ = 0;
    double offset_ = 0;
    bool pagingEnabled_ = true;
    std::optional<double> dragStart_;
    double dragOffset_ = 0;
    std::vector<QPointer<QWidget>> pages_;
    QVariantAnimation motion_;
    int motionTarget_ = 0;
};

}  // namespace quillmere
