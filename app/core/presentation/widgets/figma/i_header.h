#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace tarnwell {

class DrawerTitle;
class ICloseButton;
class IDetailsWidget;

// The header of a page: its title, its close button (none: no close control) and, while the
// page history allows it, a back button. The header refers to the host that shows its page
// without keeping it alive. Whether the back button shows is decided again each time the header
// is shown, once the work that showed it is over, and after every return.
class IHeader : public QWidget {
    Q_OBJECT
public:
    DrawerTitle* title() const { return title_; }
    ICloseButton* closeButton() const { return closeButton_; }
    std::shared_ptr<IDetailsWidget> detailsWidget() const { return detailsWidget_.lock(); }

    // True for the drawer or a free-standing window whose back stack holds two pages or more;
    // never for a split window.
    bool canDisplayBackButton() const;
    static bool canDisplayBackButton(const IDetailsWidget* host);

    // Shows or hides the back button as the stacks say now.
    virtual void refresh() = 0;

    // The back button's press: returns the host to the page on top of the back stack. A press
    // while a return is still under way does nothing.
    void backToPreviousPage();

    // The return itself: the top page of the back stack, built again first when its kind asks
    // for it (a close button for its own type on this host, its own screen name), is loaded
    // into the host; only when that completes true does the page's panel become actionable and
    // both stacks lose their top. Completes false, changing nothing, when a return is under way,
    // the stack is empty or the host's reload fails or says no. Throws the registry's
    // UnsupportedOperationError, before changing anything, for a page type without a manager.
    [[nodiscard]] static QCoro::Task<bool> loadPreviousPage(std::shared_ptr<IDetailsWidget> host,
                                                            QPointer<QWidget> context);
    // Whether a return is under way.
    static bool isReturning() { return returning_; }

protected:
    IHeader(DrawerTitle* title, ICloseButton* closeButton, std::weak_ptr<IDetailsWidget> host,
            QWidget* parent);

    void showEvent(QShowEvent* event) override;

private:
    static inline bool returning_ = false;

    QPointer<DrawerTitle> title_;
    QPointer<ICloseButton> closeButton_;
    std::weak_ptr<IDetailsWidget> detailsWidget_;
};

}  // namespace tarnwell
