// The details dialog of a chosen lookup entry, opened through the lookup service over a form's
// window: how it closes, what its links open and its HTML.
#include "features/lookup/presentation/lookup_details_fixture.h"

namespace tarnwell::testing {

namespace lookup_details_cases {

using LookupDetailsDialogTest = LookupDetailsTest;

// open() hands back a task that stays pending while the dialog is up. Each test therefore closes
// the dialog and then gives the task to finish().
TEST_F(LookupDetailsDialogTest, ATapOutsideTheBoxClosesItAndTakesTheFocusAway) {
    QCoro::Task<void> shown = open(LookupType::contact, kContact);
    LookupDetailsDialog* details = dialog();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->isVisible());
    // The dialog covers the whole window, not just its visible box, so the click positions below,
    // given in the dialog's coordinates, are window positions too.
    EXPECT_EQ(details->geometry(), window.rect());
    EXPECT_EQ(texts(QStringLiteral("lookupDetailsTitle")), QStringList{"Contact Details"});
    EXPECT_EQ(texts(QStringLiteral("lookupDetailsName")),
              (QStringList{"Name:", "Category:", "Email:", "Phone:"}));
    // Two e-mail addresses and two phone numbers in kContact make four links, which leaves no room
    // for any other push button.
    EXPECT_TRUE(details->findChildren<QPushButton*>().size() == 4);

    // A tap inside the box leaves it open.
    QTest::mouseClick(details, Qt::LeftButton, {}, details->box()->geometry().center());
    EXPECT_TRUE(details->isVisible());

    // Puts the focus on a known widget first. Otherwise the final check could pass just because
    // nothing had the focus to begin with.
    field->setFocus();
    QTest::mouseClick(details, Qt::LeftButton, {}, QPoint(4, 4));
    finish(std::move(shown));
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(LookupDetailsDialogTest, EscapeAndBackCloseIt) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Back}) {
        QCoro::Task<void> shown = open(LookupType::species, ValueMap{{"Name", Value("Kauri")}});
        ASSERT_NE(dialog(), nullptr);
        QTest::keyClick(dialog(), key);
        finish(std::move(shown));
        // Deletion requested with deleteLater() waits for this event. Delivering it now lets the
        // lookup below see that the dialog is gone, and the next key starts with a clean window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(dialog(), nullptr);
    }
}

TEST_F(LookupDetailsDialogTest, MailAndPhoneRowsOpenTheirAddressAsAUrl) {
    UrlRecorder recorder;
    const ValueMap details{
        {"Email", Value(ValueList{Value("Aroha.Ngata@Example.org"), Value("x@y.org?cc=z@w.org")})},
        {"Phone", Value(ValueList{Value("021 555 0130"), Value("+64 9 555; rm -rf /")})}};
    QCoro::Task<void> shown = open(LookupType::contact, details);
    // The links are clicked in the order findChildren returns them, and the recorder's list is
    // compared in that same order.
    for (QPushButton* link : dialog()->findChildren<QPushButton*>()) {
        link->click();
    }
    // The mail address is lower-cased, and its "?" becomes %3F, so "?cc=" stays part of the
    // address and adds no recipient. The phone text is passed on as it stands.
    EXPECT_EQ(recorder.opened,
              (QStringList{"mailto:aroha.ngata@example.org", "mailto:x@y.org%3Fcc=z@w.org",
                           "tel:021 555 0130", "tel:+64 9 555; rm -rf /"}));
    QTest::keyClick(dialog(), Qt::Key_Escape);
    finish(std::move(shown));
}

TEST_F(LookupDetailsDialogTest, TheDescriptionIsHtmlWithoutRemoteContentAndOnlySafeLinks) {
    UrlRecorder recorder;
    EXPECT_TRUE(RestrictedHtmlView::isOpenable(QUrl(QStringLiteral("https://example.org"))));
    // QUrl keeps schemes in lower case, so HTTP is treated like http.
    EXPECT_TRUE(RestrictedHtmlView::isOpenable(QUrl(QStringLiteral("HTTP://example.org"))));
    EXPECT_TRUE(RestrictedHtmlView::isOpenable(QUrl(QStringLiteral("mailto:a@b.org"))));
    EXPECT_TRUE(RestrictedHtmlView::isOpenable(QUrl(QStringLiteral("tel:021"))));
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "ftp://x", "data:,x",
                            "relative/page.html"}) {
        EXPECT_FALSE(RestrictedHtmlView::isOpenable(QUrl(QString::fromLatin1(url)))) << url;
    }

    QCoro::Task<void> shown = open(LookupType::registerRecord, kRegister);
    auto* description = dialog()->findChild<RestrictedHtmlView*>();
    ASSERT_NE(description, nullptr);
    EXPECT_TRUE(description->toPlainText().contains(QStringLiteral("Earthworks near the stream")));
    EXPECT_FALSE(description->toPlainText().contains(QStringLiteral("alert(2)")));
    // An invalid result means that no image data was supplied. Calling loadResource directly tests
    // this without depending on when the view lays out its text.
    EXPECT_FALSE(description
                     ->loadResource(QTextDocument::ImageResource,
                                    QUrl(QStringLiteral("http://tracker.example/p.png")))
                     .isValid());
    // Emitting the signal stands for a click on the link. The recorder handles javascript as well,
    // so an opened script link would show up in its list.
    emit description->anchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));
    emit description->anchorClicked(QUrl(QStringLiteral("https://example.org/c/42")));
    EXPECT_EQ(recorder.opened, QStringList{"https://example.org/c/42"});
    // kRegister is written with Status first and Name last, so this order is not the one in which
    // the entry was written.
    EXPECT_EQ(texts(QStringLiteral("lookupDetailsName")),
              (QStringList{"Name:", "Description:", "Group:", "Type:", "Sub Type:", "Status:"}));
    QTest::keyClick(dialog(), Qt::Key_Escape);
    finish(std::move(shown));
}

}  // namespace lookup_details_cases

}  // namespace tarnwell::testing
