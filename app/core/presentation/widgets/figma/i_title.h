#pragma once

#include <QLabel>

namespace tarnwell {

// The base of the title views of pages.
class ITitle : public QLabel {
    Q_OBJECT
public:
    explicit ITitle(const QString& text, QWidget* parent = nullptr);
};

}  // namespace tarnwell
