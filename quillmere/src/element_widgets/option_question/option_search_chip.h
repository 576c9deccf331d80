#pragma once

#include <QFrame>
#include <functional>

class QLabel;
class QToolButton;

namespace quillmere {

class ViewContext;

// One chosen option under the search field: its text (plain text) on white in a rounded
// border and, unless read-only, a close icon that takes the option out of the answer.
class OptionSearchChip final : public QFrame {
    Q_OBJECT

public:
    OptionSearchChip(const QString& text, bool readOnly, std::function<void()> onRemove,
                     const ViewContext& context, QWidget* parent = nullptr);

    QString text() const;
    // Null while read-only.
    QToolButton* closeButton() const { return close_; }

private:
    QLabel* label_;
    QToolButton* close_ = nullptr;
};

}  // namespace quillmere
