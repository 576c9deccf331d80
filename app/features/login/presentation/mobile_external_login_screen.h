#pragma once

#include <QWidget>

#include "external_login_sources.h"

namespace tarnwell {

class MobileExternalLoginScreenContent;

// The welcome screen on a phone: the content as one block indented from the left edge, its
// top at 40 % of the height it leaves free.
class MobileExternalLoginScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIndent = 30;

    MobileExternalLoginScreen(ExternalLoginSources sources, QWidget* parent = nullptr);

    MobileExternalLoginScreenContent* content() const { return content_; }

private:
    MobileExternalLoginScreenContent* content_;
};

}  // namespace tarnwell
