#pragma once

#include <QWidget>

namespace tarnwell {

// The local authentication screen on a tablet in landscape: the background picture in 7 of 10
// parts, the content in the other 3 below an empty fifth of the height.
class TabletLandscapeCreateLocalAuthenticationScreen : public QWidget {
    Q_OBJECT
public:
    explicit TabletLandscapeCreateLocalAuthenticationScreen(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* content_;
};

}  // namespace tarnwell
