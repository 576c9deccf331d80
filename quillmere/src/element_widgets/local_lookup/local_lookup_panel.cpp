/*
 * Lays out the search box, error line and chosen cards of a lookup question, and passes user
 * actions to the callbacks in its inputs. The constructor builds the fixed widgets and connects
 * the search field once; configure then stores new inputs and refreshes each part from them.
 * Handlers read the stored inputs when a signal arrives, so they use the latest callbacks without
 * being connected again. Cards are the one part that is deleted and rebuilt, and only when their
 * content or the read-only state changes.
 */
#include "quillmere/src/element_widgets/local_lookup/local_lookup_panel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/custom_widgets/field_error_line.h"
#include "quillmere/src/element_widgets/local_lookup/lookup_entry_card.h"
#include "quillmere/src/element_widgets/local_lookup/lookup_suggestion_delegate.h"
#include "quillmere/src/models/lookup_entry.h"
#include "quillmere/src/reusable_widgets/engine_theme.h"
#include "quillmere/src/reusable_widgets/search_field_look.h"

namespace quillmere {

namespace {

constexpr int kLookupCardGap = 8;

}  // namespace

LocalLookupPanel::LocalLookupPanel(QWidget* parent)
    : QWidget(parent),
      searchBox_(new QFrame(this)),
      search_(new TypeAheadField(searchBox_)),
      searchIcon_(new QLabel()),
      error_(new QLabel(this)),
      cardColumn_(new QWidget(this)),
      cardLayout_(new QVBoxLayout(cardColumn_)),
      delegate_(new LookupSuggestionDelegate(*search_->suggestionModel(), this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The style sheet in styleSearchBox selects the frame by this name, so the two must match.
    searchBox_->setObjectName(QStringLiteral("lookupSearchBox"));
    auto* boxRow = new QHBoxLayout(searchBox_);
    boxRow->setContentsMargins(12, 4, 8, 4);
    boxRow->addWidget(search_);
    SearchFieldLook::prepare(*search_, searchIcon_);
    search_->lineEdit()->setPlaceholderText(QStringLiteral("Search"));
    search_->setLoadingText(QStringLiteral("Searching…"));
    search_->setEmptyText(QStringLiteral("No items found!"));
    search_->setErrorPrefix(QStringLiteral("Error: "));
    search_->setDebounce(kSearchDelayMs);
    search_->suggestionsView()->setItemDelegate(delegate_);
    column->addWidget(searchBox_);
    FieldErrorLine::prepare(*error_);
    column->addWidget(error_);
    cardLayout_->setContentsMargins(0, kLookupCardGap, 0, 0);
    cardLayout_->setSpacing(kLookupCardGap);
    column->addWidget(cardColumn_);
    // Hidden until there are cards, so the column's top margin of 8 leaves no gap under the error
    // line.
    cardColumn_->hide();
    connect(search_, &TypeAheadField::suggestionSelected, this,
            [this](const TypeAheadSuggestion& picked) {
                // value<Entry>() gives a null pointer when the suggestion holds some other type;
                // such a pick is ignored.
                const auto entry = picked.value.value<Entry>();
                if (entry && inputs_.onPicked) {
                    inputs_.onPicked(entry);
                }
            });
}

void LocalLookupPanel::configure(Inputs inputs, const ElementContext& context) {
    // Stored before anything else, because the styling and card steps below read inputs_ rather
    // than take arguments.
    inputs_ = std::move(inputs);
    search_->setController(inputs_.controller);
    search_->setSuggestionsTask(inputs_.search);
    search_->setReadOnly(inputs_.readOnly);
    styleSearchBox(context);
    FieldErrorLine::show(*error_, inputs_.errorText, context);
    showCards(context);
}

void LocalLookupPanel::styleSearchBox(const ElementContext& context) {
    const bool readOnly = inputs_.readOnly;
    const QColor shadow = context.theme().colorScheme.shadow;
    // An invalid shadow colour, meaning the theme sets none, falls back to black. An editable
    // field is white whatever the theme.
    const QColor fill = readOnly ? (shadow.isValid() ? shadow : QColor(Qt::black)) : Qt::white;
    const QString border =
        inputs_.errorText ? context.theme().colorScheme.error.name() : QStringLiteral("#CCD3E2");
    // The name selector keeps the border and background on the frame instead of spreading them to
    // the widgets inside it. HexArgb keeps a translucent shadow's alpha, which the plain name()
    // form would drop; white comes out as #ffffffff.
    searchBox_->setStyleSheet(QStringLiteral("#lookupSearchBox { background: %1; border: 1px solid "
                                             "%2; border-radius: 4px; }")
                                  .arg(fill.name(QColor::HexArgb), border));
    SearchFieldLook::apply(*search_, *searchIcon_, context, readOnly);
}

void LocalLookupPanel::showCards(const ElementContext& context) {
    // Cards are made again only when what they show changes: an entry known by its id alone
    // gives way to its record under the same id.
    QStringList shown;
    for (const Entry& entry : inputs_.chosen) {
        shown << entry->toString();
    }
    cardColumn_->setVisible(!shown.empty());
    // cardsShown_ lets the first call through even when the list is empty. The read-only state is
    // compared too, since it decides whether cards can be removed.
    if (cardsShown_ && shown == shownEntries_ && shownReadOnly_ == inputs_.readOnly) {
        return;
    }
    // cards() returns its own vector, so deleting a card, which also takes it out of the layout,
    // does not disturb this loop.
    for (LookupEntryCard* card : cards()) {
        delete card;
    }
    for (const Entry& entry : inputs_.chosen) {
        auto* card =
            new LookupEntryCard(entry, inputs_.lookupType, !inputs_.readOnly, context, cardColumn_);
        // The entry is captured by value, so the shared pointer keeps it alive as long as the
        // connection. The callback is looked up on each tap, which lets cards kept across builds
        // reach the newest one.
        connect(card, &TappableWidget::tapped, this, [this, entry] {
            if (inputs_.onCardTapped) {
                inputs_.onCardTapped(entry);
            }
        });
        connect(card, &LookupEntryCard::removeRequested, this, [this, entry] {
            if (inputs_.onRemove) {
                inputs_.onRemove(entry);
            }
        });
        cardLayout_->addWidget(card);
    }
    // Recorded only after the cards are built, as the basis for the next call's comparison; shown
    // is not used again after the move.
    shownEntries_ = std::move(shown);
    shownReadOnly_ = inputs_.readOnly;
    cardsShown_ = true;
}

std::vector<LookupEntryCard*> LocalLookupPanel::cards() const {
    std::vector<LookupEntryCard*> ordered;
    for (int index = 0; index < cardLayout_->count(); ++index) {
        // Cards come back in layout order, which is the order of the chosen entries. An item
        // without a widget gives null, which the cast passes on and the test skips.
        if (auto* card = qobject_cast<LookupEntryCard*>(cardLayout_->itemAt(index)->widget())) {
            ordered.push_back(card);
        }
    }
    return ordered;
}

}  // namespace quillmere
