#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "external_login_sources.h"
#include "external_login_view.h"

namespace tarnwell {

// The part of a welcome variant that follows the sign-in state: the login error, the progress
// view, the registration check or the greeting, replaced whenever the state asks for another.
class ExternalLoginStateContent : public QWidget {
    Q_OBJECT
public:
    ExternalLoginStateContent(ExternalLoginSources sources, QWidget* parent);

    std::optional<ExternalLoginView> shown() const { return shown_; }
    QWidget* current() const { return current_; }

protected:
    // The variant's own progress view.
    virtual QWidget* buildProgress() = 0;
    // Subclasses call it once they are complete, and it runs at every new state.
    void refresh();

private:
    QWidget* build(ExternalLoginView view);

    ExternalLoginSources sources_;
    QPointer<QWidget> current_;
    std::optional<ExternalLoginView> shown_;
};

}  // namespace tarnwell
