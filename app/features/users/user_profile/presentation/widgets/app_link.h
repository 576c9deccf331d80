#pragma once

#include <QLabel>
#include <QUrl>

namespace tarnwell {

// An underlined text that opens its test-build address in a test build and its production
// address otherwise, with the system's handler; when no handler opens it, an alert names it.
class AppLink : public QLabel {
    Q_OBJECT
public:
    static inline const QString kNotOpenedAlert =
        QStringLiteral("No application was found to open the page ");

    AppLink(const QString& text, QString testAddress, QString productionAddress,
            QWidget* parent = nullptr);

    // The address a tap opens in this build.
    QUrl address() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString testAddress_;
    QString productionAddress_;
};

}  // namespace tarnwell
