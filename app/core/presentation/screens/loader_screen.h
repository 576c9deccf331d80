#pragma once

#include <QWidget>

namespace tarnwell {

class CircularProgressIndicator;

// A page with a centred progress ring of stroke width 2 and nothing else.
class LoaderScreen : public QWidget {
    Q_OBJECT
public:
    explicit LoaderScreen(QWidget* parent = nullptr);

    CircularProgressIndicator* indicator() const { return indicator_; }

private:
    CircularProgressIndicator* indicator_;
};

}  // namespace tarnwell
