#pragma once

#include <QLabel>

namespace quillmere {

// A word-wrapping plain-text label that asks for the width of its text unwrapped. A wrapping
// QLabel otherwise asks for a narrow width, so a caption placed at its size hint beside other
// widgets wraps after a word or two even where the row has room for the whole line.
class NaturalWidthLabel final : public QLabel {
    Q_OBJECT

public:
    explicit NaturalWidthLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
};

}  // namespace quillmere
