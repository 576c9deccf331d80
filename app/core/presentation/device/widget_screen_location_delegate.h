#pragma once

#include <QLayout>
#include <QPointer>

namespace tarnwell {

// Places the one content of a mobile screen: at the left edge, with 40 % of the view's free
// height above it and 60 % below. The view's height is the window's, not the layout's; the
// content keeps its own size and the layout reports that size as its own.
class WidgetScreenLocationDelegate : public QLayout {
public:
    explicit WidgetScreenLocationDelegate(QWidget* parent = nullptr);
    ~WidgetScreenLocationDelegate() override;

    // The top of a content of this height in a view of that height.
    static int contentTop(int viewHeight, int contentHeight);

    void addItem(QLayoutItem* item) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

private:
    QSize contentSize(const QRect& available) const;

    QLayoutItem* content_ = nullptr;
};

}  // namespace tarnwell
