#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/enums/lookup_type.h"
#include "quillmere/src/reusable_widgets/type_ahead_field.h"

class QFrame;
class QLabel;
class QVBoxLayout;

namespace quillmere {

class LookupEntry;
class LookupEntryCard;
class LookupSuggestionDelegate;
class TextController;

// What a lookup question shows: the search field ("Search", a search icon, an outlined box)
// with its suggestions, the form field's error line, then one card per chosen entry. Read-only,
// the field is disabled, filled with the theme's shadow colour, and the cards have no close
// button. The question gives it its inputs again on every build.
class LocalLookupPanel final : public QWidget {
    Q_OBJECT

public:
    using Entry = std::shared_ptr<const LookupEntry>;

    // How long typing must pause before a search.
    static constexpr int kSearchDelayMs = 300;

    struct Inputs {
        bool readOnly = false;
        LookupType lookupType = LookupType::other;
        std::vector<Entry> chosen;
        std::optional<QString> errorText;
        std::shared_ptr<TextController> controller;
        TypeAheadField::SuggestionsTask search;
        std::function<void(const Entry&)> onPicked;
        std::function<void(const Entry&)> onCardTapped;
        std::function<void(const Entry&)> onRemove;
    };

    explicit LocalLookupPanel(QWidget* parent = nullptr);

    void configure(Inputs inputs, const ElementContext& context);

    TypeAheadField* searchField() const { return search_; }
    LookupSuggestionDelegate* suggestionDelegate() const { return delegate_; }
    QLabel* errorLine() const { return error_; }
    std::vector<LookupEntryCard*> cards() const;

private:
    void styleSearchBox(const ElementContext& context);
    void showCards(const ElementContext& context);

    QFrame* searchBox_;
    TypeAheadField* search_;
    QLabel* searchIcon_;
    QLabel* error_;
    QWidget* cardColumn_;
    QVBoxLayout* cardLayout_;
    LookupSuggestionDelegate* delegate_;
    Inputs inputs_;
    QStringList shownEntries_;
    bool shownReadOnly_ = false;
    bool cardsShown_ = false;
};

}  // namespace quillmere
