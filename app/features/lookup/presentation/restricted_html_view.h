#pragma once

#include <QTextBrowser>
#include <QUrl>

namespace tarnwell {

// Server text shown as HTML without what a full engine would do with it: no scripts, no images
// or style sheets from anywhere, local files included; a link opens only when it is http,
// https, mailto or tel.
class RestrictedHtmlView final : public QTextBrowser {
    Q_OBJECT

public:
    explicit RestrictedHtmlView(const QString& html, QWidget* parent = nullptr);

    static bool isOpenable(const QUrl& url);
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();
};

}  // namespace tarnwell
