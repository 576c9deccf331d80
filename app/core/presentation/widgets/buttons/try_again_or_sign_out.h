#pragma once

#include <QWidget>
#include <functional>

namespace tarnwell {

class FigmaRoundButtonLarge;

// The two ways on from a step of the sign-in road that failed: "Try Again" runs the step again,
// "Sign out" goes back to the welcome screen. One below the other, across the width.
class TryAgainOrSignOut : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTryAgain = QStringLiteral("Try Again");
    static inline const QString kSignOut = QStringLiteral("Sign out");

    struct Actions {
        std::function<void()> tryAgain;
        std::function<void()> signOut;
    };

    explicit TryAgainOrSignOut(Actions actions, QWidget* parent = nullptr);

    FigmaRoundButtonLarge* tryAgainButton() const { return tryAgain_; }
    FigmaRoundButtonLarge* signOutButton() const { return signOut_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    FigmaRoundButtonLarge* tryAgain_;
    FigmaRoundButtonLarge* signOut_;
};

}  // namespace tarnwell
