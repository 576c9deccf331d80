#pragma once

#include <QWidget>

namespace tarnwell {

// Takes the place of a view whose building failed: a red card with a white notice.
class ErrorCard : public QWidget {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("Something is not right here...");

    explicit ErrorCard(QWidget* parent = nullptr);
};

}  // namespace tarnwell
