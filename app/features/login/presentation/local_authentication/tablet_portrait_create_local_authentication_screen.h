#pragma once

#include <QWidget>

namespace tarnwell {

// The local authentication screen on a tablet in portrait: the background picture over the
// screen and the content on a raised card half as wide and 40 % as tall as the screen.
class TabletPortraitCreateLocalAuthenticationScreen : public QWidget {
    Q_OBJECT
public:
    explicit TabletPortraitCreateLocalAuthenticationScreen(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* image_;
    QWidget* dialog_;
};

}  // namespace tarnwell
