/*
 * Keeps a text document self-contained. setLimitedHtml thins out deep tables before the HTML is
 * parsed, and resource requests then come to loadResource, which decodes data: addresses itself
 * and counts the rest as refused. The base class's loader is not called, so nothing is fetched.
 */
#include "quillmere/src/custom_widgets/safe_html_document.h"

#include <QImage>
#include <QRegularExpression>
#include <QUrl>

namespace quillmere {

namespace {

// The bytes of a data: address ("data:[type][;base64],payload"); none when it is not one.
std::optional<QByteArray> dataUrlBytes(const QUrl& url) {
    if (url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    // Without its scheme, "data:image/png;base64,AAAA" becomes "image/png;base64,AAAA", so the
    // text before the first comma is the header.
    const QByteArray address = url.toEncoded(QUrl::RemoveScheme);
    const qsizetype comma = address.indexOf(',');
    if (comma < 0) {
        return std::nullopt;
    }
    const QByteArray header = address.left(comma);
    // Percent signs are decoded before base64, as an address may write "+" as "%2B".
    const QByteArray payload = QByteArray::fromPercentEncoding(address.mid(comma + 1));
    if (header.endsWith(";base64")) {
        return QByteArray::fromBase64(payload);
    }
    return payload;
}

}  // namespace

SafeHtmlDocument::SafeHtmlDocument(QObject* parent) : QTextDocument(parent) {
}

void SafeHtmlDocument::setLimitedHtml(const QString& html) {
    setHtml(limitTableDepth(html));
}

QString SafeHtmlDocument::limitTableDepth(const QString& html) {
    static const QRegularExpression tableTag(
        QStringLiteral(R"(<\s*(/?)\s*(table|thead|tbody|tfoot|tr|td|th|caption)\b[^>]*>)"),
        QRegularExpression::CaseInsensitiveOption);
    QString limited;
    qsizetype copied = 0;
    int depth = 0;
    QRegularExpressionMatchIterator tags = tableTag.globalMatch(html);
    while (tags.hasNext()) {
        const QRegularExpressionMatch tag = tags.next();
        const bool closing = !tag.capturedView(1).isEmpty();
        const bool table =
            tag.capturedView(2).compare(QLatin1String("table"), Qt::CaseInsensitive) == 0;
        if (table && !closing) {
            ++depth;
        }
        // Judged after an opening tag raises the depth and before a closing one lowers it, so both
        // ends of a table agree: the ninth nested table is dropped at depth 9, and so is its
        // closing tag.
        const bool dropped = depth > kMostTableDepth;
        if (table && closing) {
            // Stray closing tags must not push the depth below zero, or later tables could nest
            // past the limit.
            depth = qMax(0, depth - 1);
        }
        if (dropped) {
            limited += html.mid(copied, tag.capturedStart() - copied);
            copied = tag.capturedEnd();
        }
    }
    if (copied == 0) {
        return html;
    }
    limited += html.mid(copied);
    return limited;
}

QVariant SafeHtmlDocument::loadResource(int type, const QUrl& name) {
    const std::optional<QByteArray> bytes = dataUrlBytes(name);
    if (!bytes) {
        ++refusedResources_;
        return {};
    }
    if (type == QTextDocument::ImageResource) {
        QImage image;
        return image.loadFromData(*bytes) ? QVariant(image) : QVariant();
    }
    if (type == QTextDocument::StyleSheetResource) {
        return QString::fromUtf8(*bytes);
    }
    return *bytes;
}

}  // namespace quillmere
