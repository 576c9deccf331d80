#pragma once

#include <QWidget>

namespace tarnwell {

// The base of page bodies, which a page builds for the host that shows it.
class IDetailsContainer : public QWidget {
    Q_OBJECT
public:
    explicit IDetailsContainer(QWidget* parent = nullptr);
};

}  // namespace tarnwell
