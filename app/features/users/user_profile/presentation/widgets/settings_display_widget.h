#pragma once

#include <QWidget>

class QLabel;

namespace tarnwell {

// One row of the account tab: the label in a semibold style above the value in a lighter
// regular one, with the given space above and below.
class SettingsDisplayWidget : public QWidget {
    Q_OBJECT
public:
    SettingsDisplayWidget(const QString& label, const QString& value, int verticalSpacing,
                          QWidget* parent = nullptr);

    QString label() const;
    QString value() const;

private:
    QLabel* label_;
    QLabel* value_;
};

}  // namespace tarnwell
