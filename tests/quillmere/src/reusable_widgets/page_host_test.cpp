// The page host of a window: full-window pages, dialogs and snack bars, the back request and the
// host's own pops.
#include "quillmere/src/reusable_widgets/page_host.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "quillmere/src/reusable_widgets/alert_dialog_card.h"
#include "quillmere/src/reusable_widgets/dialog_barrier.h"
#include "quillmere/src/reusable_widgets/i_hosted_page.h"
#include "quillmere/src/reusable_widgets/snack_bar.h"
#include "support/element_fixture.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace quillmere::testing {
namespace {

using tarnwell::testing::finish;
using namespace std::chrono_literals;

// A page that answers the back request and the host's pops as told, and counts the asks.
class ChoosyPage final : public QWidget, public IHostedPage {
public:
    // The two flags are independent, so a test can tell a page that consumes the back request from
    // one that lets it through but refuses to be popped.
    ChoosyPage(bool handlesBack, bool allowsPop)
        : handlesBack_(handlesBack), allowsPop_(allowsPop) {
        // A plain QWidget takes no keyboard focus by default; this policy lets the page receive
        // it.
        setFocusPolicy(Qt::StrongFocus);
    }

    [[nodiscard]] QCoro::Task<bool> didPopRoute() override {
        ++backRequests;
        const bool handled = handlesBack_;
        co_return handled;
    }
    bool mayPop() override {
        ++popAsks;
        return allowsPop_;
    }

    int backRequests = 0;
    int popAsks = 0;

private:
    bool handlesBack_;
    bool allowsPop_;
};

// The key click only starts the back request. Running the event loop afterwards lets work that was
// posted for later finish before the test looks at the pages.
void pressEscape(QWidget* where) {
    QTest::keyClick(where, Qt::Key_Escape);
    QCoreApplication::processEvents();
}

// The result a page closed with, as text; none when it closed without one.
std::optional<QString> textOf(const std::any& result) {
    // The pointer form of any_cast gives null for an empty result as well as for one of another
    // type, where the reference form would throw.
    if (const auto* text = std::any_cast<QString>(&result)) {
        return *text;
    }
    return std::nullopt;
}

class PageHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(800, 600);
        field_ = new QLineEdit(&window_);
        window_.show();
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(&window_, tarnwell::testing::remainingTestWaitMs()));
        // The field has the focus before any page opens, so a test can check that it comes back
        // once the last page is closed.
        field_->setFocus();
        host_ = PageHost::of(field_);
    }

    QWidget window_;
    QLineEdit* field_ = nullptr;
    PageHost* host_ = nullptr;
};

TEST_F(PageHostTest, APageCoversTheWindowAndGivesItsResultToTheWaiter) {
    EXPECT_EQ(PageHost::of(&window_), host_);
    EXPECT_FALSE(host_->isVisible());
    // The QPointer turns null when the page is deleted, which lets the test see the deletion
    // without touching freed memory.
    QPointer<QWidget> page = new QWidget;
    // A QCoro task runs at once up to its first suspension, so the page is already on show here
    // although nothing has awaited the task yet.
    QCoro::Task<std::any> waiting = host_->pushAndWait(page);
    EXPECT_TRUE(host_->isVisible());
    EXPECT_EQ(page->geometry(), window_.rect());
    EXPECT_EQ(PageHost::of(page), host_);
    // The page has to follow the window while it is open, not only take its size at the push.
    window_.resize(640, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->geometry(), QRect(0, 0, 640, 900));

    host_->pop(page, QStringLiteral("drawn"));
    EXPECT_EQ(textOf(finish(std::move(waiting))), QStringLiteral("drawn"));
    // Deletion through deleteLater is only an event in the queue, and processEvents may leave it
    // there. Sending the DeferredDelete events by hand makes the page go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
    EXPECT_FALSE(host_->isVisible());
    EXPECT_TRUE(field_->hasFocus());
}

TEST_F(PageHostTest, TheBackRequestAsksTheTopPageAndPopsItOnlyWhenItLeavesTheRequestAlone) {
    struct Case {
        bool handlesBack;
        bool allowsPop;
        bool closes;
        int popAsks;
    };
    // The first page lets the request through and agrees to the pop, so it closes. The second
    // consumes the request and is therefore not asked about a pop. The third is asked once and
    // refuses.
    for (const Case& entry :
         {Case{false, true, true, 1}, Case{true, true, false, 0}, Case{false, false, false, 1}}) {
        auto* below = new QWidget;
        host_->push(below);
        QPointer<ChoosyPage> page = new ChoosyPage(entry.handlesBack, entry.allowsPop);
        host_->push(page);
        pressEscape(page);
        // In the first case the page has been popped by now and its counters are still read, so
        // this relies on a popped page being deleted later rather than at once.
        EXPECT_EQ(page->backRequests, 1);
        EXPECT_EQ(page->popAsks, entry.popAsks);
        EXPECT_EQ(host_->topPage() != page, entry.closes);
        // The page below stays in each case, since one back request closes at most the top page:
        // one page is left after a close and two otherwise.
        EXPECT_EQ(host_->pages().size(), entry.closes ? 1u : 2u);
        // Closing itself is never refused, nor asked about.
        host_->pop(page);
        // In the first case the pop before this one names a page that has already left the stack.
        // It must not take the page below in its place.
        host_->pop(below);
        EXPECT_TRUE(host_->pages().empty());
    }
}

TEST_F(PageHostTest, TheHostsOwnPopIsRefusedByAPageThatSaysNoAndTakesOthers) {
    auto* plain = new QWidget;
    host_->push(plain);
    auto* guarded = new ChoosyPage(false, false);
    host_->push(guarded);
    // maybePop asks the page first and reports whether it closed something, while pop further down
    // closes the same page without asking.
    EXPECT_FALSE(host_->maybePop());
    EXPECT_EQ(guarded->popAsks, 1);
    EXPECT_EQ(host_->topPage(), guarded);
    host_->pop(guarded);
    // A plain QWidget does not implement IHostedPage, so there is nobody to ask and it is popped.
    EXPECT_TRUE(host_->maybePop());
    EXPECT_TRUE(host_->pages().empty());
    // With no page left there is nothing to close, which also counts as false.
    EXPECT_FALSE(host_->maybePop());
}

TEST_F(PageHostTest, ADialogStandsOverThePagesAndClosesFirstOnTheBackRequest) {
    auto* page = new ChoosyPage(false, true);
    host_->push(page);
    QCoro::Task<std::optional<QString>> answer = AlertDialogCard::showAndWait(
        page, {.title = "Error", .content = "The disk is full", .actions = {"Cancel", "OK"}},
        *standInTheme());
    ASSERT_EQ(host_->dialogs().size(), 1u);
    auto* card = qobject_cast<AlertDialogCard*>(host_->dialogs().front());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->titleLabel()->text(), "Error");
    EXPECT_EQ(card->contentLabel()->text(), "The disk is full");
    auto* barrier = qobject_cast<DialogBarrier*>(card->parentWidget());
    ASSERT_NE(barrier, nullptr);
    // The barrier fills the host and the card sits centred on it, so the pointer meets the barrier
    // everywhere beside the card.
    EXPECT_EQ(barrier->geometry(), host_->rect());
    EXPECT_TRUE(barrier->geometry().contains(card->geometry()));
    EXPECT_EQ(card->geometry().center(), host_->rect().center());

    // The key goes to a button inside the card, and the dialog has to take it before the page
    // does. The page's count of zero back requests below shows that it was not asked.
    pressEscape(card->actionButtons().front());
    // A dialog closed without choosing an action answers with nullopt, which differs from the text
    // of any button.
    EXPECT_EQ(finish(std::move(answer)), std::nullopt);
    EXPECT_EQ(page->backRequests, 0);
    EXPECT_EQ(host_->topPage(), page);

    answer = AlertDialogCard::showAndWait(page, {.title = "Error", .actions = {"Cancel", "OK"}},
                                          *standInTheme());
    auto* second = qobject_cast<AlertDialogCard*>(host_->dialogs().front());
    // The last button is "OK", and the answer is the text of the action that was clicked.
    QTest::mouseClick(second->actionButtons().back(), Qt::LeftButton);
    EXPECT_EQ(finish(std::move(answer)), QStringLiteral("OK"));
    EXPECT_TRUE(host_->dialogs().empty());
    EXPECT_EQ(host_->topPage(), page);
}

TEST_F(PageHostTest, ATapBesideADialogClosesItOnlyWhenTheBarrierIsDismissible) {
    for (const bool dismissible : {true, false}) {
        auto* card = new AlertDialogCard({.title = "Discard changes?", .actions = {"Discard"}},
                                         *standInTheme());
        QCoro::Task<std::any> closing = host_->showDialogAndWait(card, dismissible);
        // The point lies in the corner of the barrier, well away from the centred card, so the
        // click lands beside the dialog.
        QTest::mouseClick(card->parentWidget(), Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        EXPECT_EQ(host_->dialogs().empty(), dismissible);
        // The dialog is still open when the barrier ignores the tap. It has to be closed here, or
        // the task that finish waits for below would not end.
        if (!dismissible) {
            host_->pop(card);
        }
        EXPECT_FALSE(finish(std::move(closing)).has_value());
    }
}

TEST_F(PageHostTest, WaitersEndWhenARouteIsDeletedOrTheHostGoes) {
    auto* page = new QWidget;
    QCoro::Task<std::any> deleted = host_->pushAndWait(page);
    // The page is deleted behind the host's back, without a pop. The host has to notice, drop it
    // from its pages and end the waiter with an empty result.
    delete page;
    EXPECT_FALSE(finish(std::move(deleted)).has_value());
    EXPECT_TRUE(host_->pages().empty());

    QCoro::Task<std::any> orphaned = host_->pushAndWait(new QWidget);
    // Here the host goes while a task still waits on it, so the waiter must be released without a
    // host to return to.
    delete host_;
    EXPECT_FALSE(finish(std::move(orphaned)).has_value());
}

TEST_F(PageHostTest, SnackBarsFollowOneAnotherAlongTheBottomAndLeaveTheWindowUsable) {
    const QColor red(0xE6, 0x00, 0x60);
    // Both bars are asked for at once. The second must wait its turn, so the bar found below is
    // still the first one.
    host_->showSnackBar("Please stop recording before closing.", red, 150ms);
    host_->showSnackBar("Second", red, 150ms);
    SnackBar* bar = host_->snackBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(), "Please stop recording before closing.");
    EXPECT_EQ(bar->background(), red);
    EXPECT_EQ(bar->duration(), 150ms);
    EXPECT_EQ(bar->geometry().bottom(), window_.rect().bottom());
    EXPECT_EQ(bar->width(), window_.width());
    // Without pages only the bar takes the pointer.
    EXPECT_EQ(window_.childAt(field_->geometry().center()), field_);

    // The null check inside the condition covers a moment between the two bars when none is shown.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return host_->snackBar() && host_->snackBar()->text() == "Second"; },
        tarnwell::testing::remainingTestWaitMs()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return host_->snackBar() == nullptr; },
                                tarnwell::testing::remainingTestWaitMs()));
    // With neither pages nor bars left the host hides itself again.
    EXPECT_FALSE(host_->isVisible());
}

}  // namespace
}  // namespace quillmere::testing
