#pragma once

#include <QFrame>

class QLabel;

namespace quillmere {

// What an element shows in place of its content when it cannot be built: its full id and the
// reason. The rest of the form builds as usual.
class ElementErrorPanel final : public QFrame {
    Q_OBJECT

public:
    static inline const QString kTitle = QStringLiteral("This element cannot be shown");

    ElementErrorPanel(const QString& fullId, const QString& reason, QWidget* parent = nullptr);

    QString fullId() const;
    QString reason() const;

private:
    QLabel* fullId_;
    QLabel* reason_;
};

}  // namespace quillmere
