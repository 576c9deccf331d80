#pragma once

#include <QWidget>

namespace tarnwell {

// Shown by the module until the application's own screens take its place.
class PlaceholderRootView : public QWidget {
public:
    explicit PlaceholderRootView(QWidget* parent = nullptr);
};

}  // namespace tarnwell
