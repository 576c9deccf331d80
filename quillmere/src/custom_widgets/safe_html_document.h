#pragma once

#include <QTextDocument>
#include <optional>

namespace quillmere {

// HTML from definitions and answers, laid out without reaching outside the document: images and
// style sheets load only from data: addresses; network, files and Qt resources give nothing.
// Nothing in it runs, and painting it activates no link.
class SafeHtmlDocument final : public QTextDocument {
    Q_OBJECT

public:
    // Tables nested deeper than this lose their table tags (their text stays): the layout's
    // time grows steeply with each level.
    static constexpr int kMostTableDepth = 8;

    explicit SafeHtmlDocument(QObject* parent = nullptr);

    // Sets the HTML with tables nested no deeper than kMostTableDepth.
    void setLimitedHtml(const QString& html);
    static QString limitTableDepth(const QString& html);

    // Counts the resources the HTML asked for by any other address; for tests and logs.
    int refusedResources() const { return refusedResources_; }

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    int refusedResources_ = 0;
};

}  // namespace quillmere
