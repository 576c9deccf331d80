#pragma once

#include <QWidget>

namespace tarnwell {

// The lookup failed: a spinner and the failure's message, centred; no action.
class OidDbQueryFailedScreen : public QWidget {
    Q_OBJECT
public:
    explicit OidDbQueryFailedScreen(const QString& message, QWidget* parent = nullptr);
};

}  // namespace tarnwell
