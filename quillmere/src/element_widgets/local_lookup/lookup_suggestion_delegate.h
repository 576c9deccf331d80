#pragma once

#include <QStyledItemDelegate>

namespace quillmere {

class LookupEntry;
class TypeAheadSuggestionModel;

// Draws a lookup's suggestion rows: a contact with its name and, when it has one, its category
// under it (muted) at the left and its summary at the right (smaller, muted); any other entry
// with its display name and its summary under it when not empty. Status rows stay as they are.
class LookupSuggestionDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    LookupSuggestionDelegate(const TypeAheadSuggestionModel& model, QObject* parent);

    // The entry a row offers; null for a status row.
    std::shared_ptr<const LookupEntry> entryAt(int row) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const TypeAheadSuggestionModel& model_;
};

}  // namespace quillmere
