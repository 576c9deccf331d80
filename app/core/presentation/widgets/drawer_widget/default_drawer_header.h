#pragma once

#include <QList>
#include <QPointer>
#include <memory>

#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/i_header.h"

namespace tarnwell {

class DrawerHandle;

// The header of a page in the drawer, top to bottom: a strip 20 high with the grab handle
// (empty space when the drawer is expanded), the page's title row (back button, title, close
// button) and, when the page has action buttons, their row. White, with rounded top corners
// except when expanded. After each build it passes the height its content needs to the
// locator's DrawerHeightNotifier, once it has been laid out; the drawer gives it that height.
// The header borrows the page's views; the frame showing it gives them back.
class DefaultDrawerHeader : public IHeader {
    Q_OBJECT
public:
    static constexpr int kHandleStripHeight = 20;
    static constexpr int kCornerRadius = 8;

    DefaultDrawerHeader(QWidget* titleRow, QList<QWidget*> actionButtons, ICloseButton* closeButton,
                        bool isExpanded, std::shared_ptr<IDetailsWidget> drawer,
                        QWidget* parent = nullptr);

    const QList<QWidget*>& actionButtons() const { return actionButtons_; }
    bool isExpanded() const { return isExpanded_; }
    // Nothing when expanded.
    DrawerHandle* handle() const { return handle_; }
    // Nothing when the page has no action buttons.
    QWidget* actionButtonRow() const { return actionButtonRow_; }
    // The height the content needs at the header's width.
    int contentHeight() const;

    void refresh() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QWidget* _buildActionButtonList();
    void measureAfterFrame();
    void measure();

    QPointer<QWidget> titleRow_;
    QList<QWidget*> actionButtons_;
    bool isExpanded_;
    DrawerHandle* handle_ = nullptr;
    QWidget* actionButtonRow_ = nullptr;
    bool measurePending_ = false;
};

}  // namespace tarnwell
