#pragma once

#include <QObject>

namespace quillmere {

// The measured height of a reference text; a new view starts at 60.
class ReferenceHeightNotifier final : public QObject {
    Q_OBJECT

public:
    static constexpr double kInitialHeight = 60;

    explicit ReferenceHeightNotifier(QObject* parent = nullptr) : QObject(parent) {}

    double height() const { return height_; }
    // Stores the height and tells listeners when it differs.
    void update(double height);

signals:
    void changed(double height);

private:
    double height_ = kInitialHeight;
};

}  // namespace quillmere
