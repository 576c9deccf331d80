/*
 * Shows one rich-text label made of three styled runs and opens the mail link itself. The
 * constructor builds the text once, from the theme and text scale at that moment. Activating the
 * link, by mouse or keyboard, starts a detached task that passes the mailto address to the URL
 * opener.
 */
#include "oops_message_widget.h"

#include <QUrl>

#include "core/presentation/device/system_text_scale.h"
#include "core/presentation/theme/app_theme.h"
#include "core/presentation/theme/figma_text_theme.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/utils/url_opener.h"
#include "oops_texts.h"

namespace tarnwell {

namespace {

[[nodiscard]] QCoro::Task<void> openMail() {
    co_await UrlOpener::open(OopsMessageWidget::mailtoAddress());
}

// Size 14, weight 600, height 1.5 and no colour give "font-size:14px; font-weight:600;
// line-height:150%;". Each declaration ends with a semicolon, so callers can append more.
QString css(const TextStyle& style) {
    QString rule = QStringLiteral("font-size:%1px; font-weight:%2;")
                       .arg(QString::number(style.size), QString::number(style.weight));
    if (style.height) {
        rule += QStringLiteral(" line-height:%1%;").arg(QString::number(*style.height * 100));
    }
    if (style.color) {
        rule += QStringLiteral(" color:%1;").arg(style.color->name());
    }
    return rule;
}

}  // namespace

OopsMessageWidget::OopsMessageWidget(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("oopsMessage"));
    setWordWrap(true);
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // With this on, QLabel would open the link itself and not emit linkActivated, which the
    // connection below relies on.
    setOpenExternalLinks(false);
    setText(richText());
    connect(this, &QLabel::linkActivated, this, [this] { runDetached(this, openMail()); });
}

QUrl OopsMessageWidget::mailtoAddress() {
    QUrl address;
    address.setScheme(QStringLiteral("mailto"));
    address.setPath(kAdministratorEmail);
    return address;
}

QString OopsMessageWidget::richText() const {
    const ThemeData& theme = getAppTheme(this);
    TextStyle lead = FigmaTextTheme::BodySemiBoldL().copyWith(14, 1.4286);
    // Only the lead-in is scaled here; a size of 14 at factor 1.5 becomes 21.
    lead.size *= SystemTextScale::factor();
    lead.color = theme.textTheme.bodyMedium.color;
    // The blue stands after the theme's rule and so overrides its colour. The multi-argument arg()
    // fills its places in one pass, so a percent sign in an inserted text is not read as a
    // placeholder.
    const QString link =
        QStringLiteral(
            "<a href=\"%1\" style=\"%2 color:#0000FF; text-decoration:underline;\">"
            "%3</a>")
            .arg(mailtoAddress().toString(), css(theme.textTheme.bodyMedium),
                 kAdministratorEmail.toHtmlEscaped());
    return QStringLiteral("<span style=\"%1\">%2 </span>%3<span style=\"%4\"> %5</span>")
        .arg(css(lead), OopsTexts::kContactLead.toHtmlEscaped(), link,
             css(theme.textTheme.bodyMedium), OopsTexts::kContactTail.toHtmlEscaped());
}

}  // namespace tarnwell
