#pragma once

#include <QFont>
#include <QPushButton>
#include <functional>

namespace tarnwell {

// The large rounded action button of the shared controls, in the theme's elevated style.
class FigmaRoundButtonLarge : public QPushButton {
    Q_OBJECT
public:
    FigmaRoundButtonLarge(QWidget* context, const QString& label, std::function<void()> onPressed,
                          QFont::Weight fontWeight);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void restyle();

    QFont::Weight fontWeight_;
    int cornerRadius_ = -1;
};

}  // namespace tarnwell
