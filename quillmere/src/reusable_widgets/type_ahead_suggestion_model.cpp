/*
 * Holds either a list of suggestions or one status row, and switches between them by full model
 * resets, so a view drops its current row each time. showSuggestions turns an empty list into a
 * status row through showStatus. suggestionAt decides which rows are real suggestions, and data
 * and flags rely on it.
 */
#include "quillmere/src/reusable_widgets/type_ahead_suggestion_model.h"

namespace quillmere {

void TypeAheadSuggestionModel::showSuggestions(TypeAheadSuggestions suggestions,
                                               const QString& emptyText) {
    if (suggestions.isEmpty()) {
        showStatus(Status::empty, emptyText);
        return;
    }
    beginResetModel();
    status_ = Status::suggestions;
    statusText_.clear();
    suggestions_ = std::move(suggestions);
    endResetModel();
}

void TypeAheadSuggestionModel::showStatus(Status status, const QString& text) {
    beginResetModel();
    status_ = status;
    statusText_ = text;
    suggestions_.clear();
    endResetModel();
}

const TypeAheadSuggestion* TypeAheadSuggestionModel::suggestionAt(int row) const {
    if (status_ != Status::suggestions || row < 0 || row >= suggestions_.size()) {
        return nullptr;
    }
    // Points into the model's own list, so it holds only until the next show call.
    return &suggestions_.at(row);
}

int TypeAheadSuggestionModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    // Before the first show call the status is suggestions with an empty list, which gives 0 rows.
    return status_ == Status::suggestions ? static_cast<int>(suggestions_.size()) : 1;
}

QVariant TypeAheadSuggestionModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    if (role == kStatusRole) {
        return static_cast<int>(status_);
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    const TypeAheadSuggestion* suggestion = suggestionAt(index.row());
    return suggestion ? suggestion->text : statusText_;
}

Qt::ItemFlags TypeAheadSuggestionModel::flags(const QModelIndex& index) const {
    if (!suggestionAt(index.row())) {
        // Without flags the status row is neither enabled nor selectable.
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace quillmere
