#pragma once

#include <QCoroTask>
#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <QStringList>
#include <QWidget>
#include <any>
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

namespace quillmere {

class DialogBarrier;
class SnackBar;

// The top level of a window: full-window pages over everything the window shows, modal dialogs
// above them and snack bars along the bottom. Pages and dialogs are routes on one stack; the
// system back request (Escape) and the host's own pop act on the top route. Routes belong to the
// host, which deletes each when it closes. Without routes or a snack bar the host is hidden, and
// while it shows only a snack bar the window under it stays usable.
class PageHost final : public QWidget {
    Q_OBJECT

public:
    // The host of the widget's window, made on first use; null without a widget.
    static PageHost* of(QWidget* widget);

    ~PageHost() override;

    // Shows the page over the window and every route before it.
    void push(QWidget* page);
    // The same, and waits until the page closes: the result it was closed with, empty when it had
    // none or the host went first.
    [[nodiscard]] QCoro::Task<std::any> pushAndWait(QWidget* page);
    // Closes the route (page or dialog) with the result, whatever lies above it; nothing when
    // it is not one of this host's routes.
    void pop(QWidget* route, std::any result = {});
    // A pop by the host itself, as a navigator's: the top route closes unless it is a page that
    // refuses (IHostedPage::mayPop). True when a route closed.
    bool maybePop();
    // The system back request: the top dialog closes; the top page is asked first
    // (IHostedPage::didPopRoute) and popped as by maybePop when it leaves the request alone.
    [[nodiscard]] QCoro::Task<void> handleBackRequest();

    // Shows the dialog centred on a dimmed barrier above every route; a tap on the barrier closes
    // it when barrierDismissible. The dialog closes through pop.
    void showDialog(QWidget* dialog, bool barrierDismissible = true);
    [[nodiscard]] QCoro::Task<std::any> showDialogAndWait(QWidget* dialog,
                                                          bool barrierDismissible = true);

    // Shows the text at the bottom for the duration; one given while another shows waits for it.
    void showSnackBar(const QString& text, const QColor& background,
                      std::chrono::milliseconds duration);

    // The pages and the dialogs open now, bottom first.
    std::vector<QWidget*> pages() const;
    std::vector<QWidget*> dialogs() const;
    // The top page, null without one.
    QWidget* topPage() const;
    // The snack bar showing now, or null.
    SnackBar* snackBar() const;
    // The texts waiting behind it, in the order they will show.
    QStringList waitingSnackBars() const;

signals:
    // After a route opened or closed.
    void routesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Route {
        QPointer<QWidget> widget;
        // The barrier around a dialog; null for a page.
        QPointer<DialogBarrier> barrier;
        std::shared_ptr<QPromise<std::any>> closing;
    };
    struct PendingSnackBar {
        QString text;
        QColor background;
        std::chrono::milliseconds duration;
    };

    explicit PageHost(QWidget* window);

    QFuture<std::any> open(Route route);
    void close(std::vector<Route>::iterator route, std::any result);
    void routeDestroyed(QObject* widget);
    void showNextSnackBar();
    void snackBarEnded();
    void restack();
    void layOutRoutes();
    void focusTop();
    [[nodiscard]] static QCoro::Task<bool> askPage(QPointer<QWidget> page);

    std::vector<Route> routes_;
    std::deque<PendingSnackBar> pendingSnackBars_;
    QPointer<SnackBar> snackBar_;
    // Where the focus was before the first route opened.
    QPointer<QWidget> focusBefore_;
};

}  // namespace quillmere
