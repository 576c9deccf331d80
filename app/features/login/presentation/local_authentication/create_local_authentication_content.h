#pragma once

#include <QWidget>

namespace tarnwell {

// The content of every local authentication variant: the heading, the prompt and the three
// choices at full width, top-left aligned.
class CreateLocalAuthenticationContent : public QWidget {
    Q_OBJECT
public:
    explicit CreateLocalAuthenticationContent(QWidget* parent = nullptr);
};

}  // namespace tarnwell
