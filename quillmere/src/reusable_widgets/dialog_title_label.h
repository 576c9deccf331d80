#pragma once

#include <QLabel>

namespace quillmere {

// The title of the engine's small dialogs: plain text, semi-bold, larger than the body.
class DialogTitleLabel final : public QLabel {
    Q_OBJECT

public:
    explicit DialogTitleLabel(const QString& text, QWidget* parent = nullptr);
};

}  // namespace quillmere
