#pragma once

#include <QAbstractListModel>

#include "quillmere/src/reusable_widgets/type_ahead_suggestion.h"

namespace quillmere {

// The rows of a type-ahead field's popup: the suggestions, or one status row (loading,
// nothing found, failed) that cannot be picked.
class TypeAheadSuggestionModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum class Status { suggestions, loading, empty, error };
    // Data role of a row's status.
    static constexpr int kStatusRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    // No suggestions give the empty row.
    void showSuggestions(TypeAheadSuggestions suggestions, const QString& emptyText);
    void showStatus(Status status, const QString& text);

    Status status() const { return status_; }
    const TypeAheadSuggestions& suggestions() const { return suggestions_; }
    // The suggestion of a row; null for the status row.
    const TypeAheadSuggestion* suggestionAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Status status_ = Status::suggestions;
    QString statusText_;
    TypeAheadSuggestions suggestions_;
};

}  // namespace quillmere
