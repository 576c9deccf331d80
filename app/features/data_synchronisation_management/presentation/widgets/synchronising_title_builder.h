#pragma once

#include <QLabel>

namespace tarnwell {

// The run page's title "Syncing", which stays after the run has ended.
class SynchronisingTitleBuilder : public QLabel {
    Q_OBJECT
public:
    explicit SynchronisingTitleBuilder(QWidget* parent = nullptr);
};

}  // namespace tarnwell
