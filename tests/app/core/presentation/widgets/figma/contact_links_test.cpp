// Phone, e-mail and multi-value links: what each shows and the exact address that reaches the
// system's handler through the url opener plug-in.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QTest>

#include "core/platform/platform_channel.h"
#include "core/presentation/widgets/figma/contact_address.h"
#include "core/presentation/widgets/figma/email_list_element_content.h"
#include "core/presentation/widgets/figma/email_value_widget.h"
#include "core/presentation/widgets/figma/figma_colors.h"
#include "core/presentation/widgets/figma/multi_value_widget.h"
#include "core/presentation/widgets/figma/phone_list_element_content.h"
#include "core/presentation/widgets/figma/phone_value_widget.h"
#include "core/presentation/widgets/figma/text_runs_view.h"
#include "message_router.h"
#include "support/info_fixture.h"
#include "url_opener/url_opener_plugin.h"

namespace tarnwell {
namespace {

// Stands in for the system's mail and telephone applications.
class AddressRecorder : public QObject {
    Q_OBJECT
public:
    // Addresses stay in order of arrival and nothing here clears them, so a tap finds its own by
    // the count taken before it.
    QList<QUrl> received;

public slots:
    // QDesktopServices calls this by the name "open" with one QUrl, so renaming it, changing its
    // parameter or making it a plain method breaks the handlers without a compile error.
    void open(const QUrl& url) { received << url; }
};

// A tap in a view goes over the platform channel to the url opener plug-in, from there to
// QDesktopServices and, for mailto and tel, into recorder_. The tests therefore compare the
// address that would leave the application, not one read from the widget.
class ContactLinksTest : public testing::InfoTest {
protected:
    void SetUp() override {
        InfoTest::SetUp();
        // The plug-in's registrar and PlatformChannel must use the messenger of the same router_,
        // or a tap's message would not reach the plug-in.
        UrlOpenerPluginRegisterWithRegistrar(&registrar_);
        PlatformChannel::setMessenger(router_.messenger());
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder_, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("tel"), &recorder_, "open");
    }

    void TearDown() override {
        // The handlers are registered for the whole process with a pointer to recorder_, and
        // PlatformChannel holds router_'s messenger. Both are undone here, before the fixture's
        // members are destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("tel"));
        PlatformChannel::setMessenger(nullptr);
        InfoTest::TearDown();
    }

    // Taps the run's first piece and waits for the address it opens.
    QUrl tap(TextRunsView* view, int run) {
        const QList<QRectF> rects = view->runRects(run);
        EXPECT_FALSE(rects.isEmpty());
        // Taking the count first keeps an earlier tap's address from ending the wait. If nothing
        // arrives in time, value(before) gives an empty QUrl, so the caller's comparison fails
        // instead of reading out of range.
        const qsizetype before = recorder_.received.size();
        // value(0) yields a null rectangle for a run without pieces, so the failed expectation
        // above does not turn into an out-of-range read.
        QTest::mouseClick(view, Qt::LeftButton, {}, rects.value(0).center().toPoint());
        EXPECT_TRUE(QTest::qWaitFor([&] { return recorder_.received.size() > before; },
                                    tarnwell::testing::remainingTestWaitMs()));
        return recorder_.received.value(before);
    }

    static QStringList textsOf(const TextRunsView* view) {
        QStringList texts;
        for (const TextRun& run : view->runs()) {
            texts << run.text;
        }
        return texts;
    }

    // Declared before registrar_, whose initialiser asks it for the messenger; members are built
    // in this order and destroyed in reverse.
    engine::MessageRouter router_;
    TwPluginRegistrar registrar_{"url_opener", router_.messenger()};
    AddressRecorder recorder_;
};

std::shared_ptr<INameWidget> contactName(const QString& text) {
    return std::make_shared<DefaultNameWidget>(text);
}

TEST_F(ContactLinksTest, ListsSeparateNeighboursOnlyAndOpenLowerCasedAddresses) {
    // An empty list still shows its label. In the last case the space and the question mark must
    // be escaped, giving b%20c and d%3Fcc=e, so that the text after the question mark does not
    // become a mail query.
    const struct {
        QStringList values;
        QStringList texts;
        QStringList addresses;
    } emails[] = {
        {{}, {"Email :"}, {}},
        {{"Ana@Example.COM"}, {"Email :", "Ana@Example.COM"}, {"mailto:ana@example.com"}},
        {{"A@x.io", "b c@x.io", "d?cc=e@x.io"},
         {"Email :", "A@x.io", ", ", "b c@x.io", ", ", "d?cc=e@x.io"},
         {"mailto:a@x.io", "mailto:b%20c@x.io", "mailto:d%3Fcc=e@x.io"}},
    };
    for (const auto& c : emails) {
        SCOPED_TRACE(c.values.join(QLatin1Char('|')).toStdString());
        EmailListElementContent content(contactName(QStringLiteral("Email :")),
                                        std::make_shared<EmailListValueWidget>(c.values));
        auto* view = place(qobject_cast<TextRunsView*>(content.build(context())));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(textsOf(view), c.texts);
        // Run 0 is the label, then values and separators alternate, so value v is run 1 + 2 * v:
        // values 0, 1 and 2 are runs 1, 3 and 5.
        for (int v = 0; v < c.addresses.size(); ++v) {
            EXPECT_EQ(tap(view, 1 + 2 * v).toString(QUrl::FullyEncoded), c.addresses[v]);
        }
        delete view;
    }

    PhoneListElementContent phones(
        contactName(QStringLiteral("Phone :")),
        std::make_shared<PhoneListValueWidget>(QStringList{"+44 20 7946 0000", " 07700 900123"}));
    auto* view = place(qobject_cast<TextRunsView*>(phones.build(context())));
    EXPECT_EQ(textsOf(view), (QStringList{"Phone :", "+44 20 7946 0000", ", ", " 07700 900123"}));
    // Phone values are neither stripped nor trimmed: the plus stays, each space becomes %20, and
    // the second number's leading space is kept as the %20 before 07700.
    EXPECT_EQ(tap(view, 1).toString(QUrl::FullyEncoded), "tel:+44%2020%207946%200000");
    EXPECT_EQ(tap(view, 3).toString(QUrl::FullyEncoded), "tel:%2007700%20900123");
    // The separator has the plain value colour, while a link in a list is accented without an
    // underline, unlike the single e-mail link in the next test.
    EXPECT_EQ(view->runs()[2].style.color, FigmaColors::kValueText);
    EXPECT_TRUE(view->runs()[1].style.color == FigmaColors::kAccent && !view->runs()[1].underline);
}

TEST_F(ContactLinksTest, SingleLinksOpenTheirValueAsThePathOfTheirScheme) {
    EmailValueWidget email(QStringLiteral("Field.Team@Harrowgate.GOV.uk"));
    QWidget* cell = place(email.build(context()));
    // The e-mail widget builds a cell around its text view, so the link is looked up among the
    // children; the phone widget below returns the text view itself.
    auto* link = cell->findChild<TextRunsView*>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->y(), 8);
    EXPECT_EQ(link->runs()[0].lift, 5);
    EXPECT_TRUE(link->runs()[0].underline);
    EXPECT_EQ(tap(link, 0).toString(QUrl::FullyEncoded), "mailto:field.team@harrowgate.gov.uk");

    // A value cannot add a host, a query or another scheme to the address.
    const QUrl mail = ContactAddress::mailto(QStringLiteral("a@b.c?bcc=x@evil.example#z"), false);
    // The question mark becomes %3F and the hash %23, so everything after the scheme stays one
    // path. The next two checks confirm that neither a query nor a fragment was split off.
    EXPECT_EQ(mail.toString(QUrl::FullyEncoded), "mailto:a@b.c%3Fbcc=x@evil.example%23z");
    EXPECT_FALSE(mail.hasQuery());
    EXPECT_FALSE(mail.hasFragment());
    // The text before the value's own colon must not be taken for a scheme: the address stays tel
    // and has no host.
    const QUrl phone = ContactAddress::tel(QStringLiteral("javascript:alert(1)"), false);
    EXPECT_EQ(phone.scheme(), "tel");
    EXPECT_TRUE(phone.host().isEmpty());

    PhoneValueWidget number(QStringLiteral("+44 (0)1632 960 000"));
    auto* numberView = place(qobject_cast<TextRunsView*>(number.build(context())));
    ASSERT_NE(numberView, nullptr);
    EXPECT_EQ(tap(numberView, 0).toString(QUrl::FullyEncoded), "tel:+44%20(0)1632%20960%20000");
}

TEST_F(ContactLinksTest, MultiValuesOpenTheirValueUnchangedByType) {
    // The third entry is not an object and leaves no run, so four entries give five runs, two of
    // them the trailing text and the comma of the second entry. That entry needs the json
    // delimiter because its text contains a bracket followed by a quote, which would end a plain
    // raw string.
    MultiValueWidget values(
        {Json::parse(R"({"ValueType": "PhoneNumber", "Value": "01632 960001"})"),
         Json::parse(R"json({"ValueType": "Email", "Value": "Ops@Example.com",
                                             "ExtraTrailingText": "(office)"})json"),
         Json::parse(R"("not an object")"),
         Json::parse(R"({"ValueType": "Text", "Value": "Site Office"})")});
    auto* view = place(qobject_cast<TextRunsView*>(values.build(context())));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(textsOf(view),
              (QStringList{"01632 960001", "Ops@Example.com", "(office)", ",", "Site Office"}));
    const QList<TextRun>& runs = view->runs();
    EXPECT_EQ(runs[0].gapAfter, 4);
    EXPECT_EQ(runs[1].lift, 5);
    EXPECT_EQ(runs[2].style.color, FigmaColors::kRegularText);
    // No gap here lets the comma stand directly against "(office)"; the 4 after the comma then
    // sets off the next value.
    EXPECT_EQ(runs[2].gapAfter, 0);
    EXPECT_EQ(runs[3].style.color, FigmaColors::kAccent);
    EXPECT_EQ(runs[3].gapAfter, 4);
    EXPECT_EQ(runs[4].style.color, FigmaColors::kRegularText);
    EXPECT_EQ(tap(view, 0).toString(QUrl::FullyEncoded), "tel:01632%20960001");
    // Capitals survive here, whereas the list and the single e-mail widget lower-case their
    // address.
    EXPECT_EQ(tap(view, 1).toString(QUrl::FullyEncoded), "mailto:Ops@Example.com");
    EXPECT_EQ(tap(view, 4).toString(QUrl::FullyEncoded), "mailto:Site%20Office");
}

}  // namespace
}  // namespace tarnwell

#include "contact_links_test.moc"
#include "test_deadline.h"
