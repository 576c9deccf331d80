#pragma once

#include <QApplication>
#include <QCoroSignal>
#include <QCoroTask>
#include <QPointer>
#include <exception>
#include <map>
#include <set>
#include <stdexcept>

#include "quillmere/i_local_lookup.h"
#include "quillmere/src/custom_widgets/controlled_line_edit.h"
#include "quillmere/src/custom_widgets/text_controller.h"
#include "quillmere/src/element_widgets/input_question/input_question_widget_state.h"
#include "quillmere/src/element_widgets/local_lookup/local_lookup_panel.h"
#include "quillmere/src/element_widgets/local_lookup/local_lookup_property.h"
#include "quillmere/src/element_widgets/local_lookup/remove_item_dialog.h"
#include "quillmere/src/models/lookup_entry.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

// What the single and the multiple lookup views share: the search through the form's
// ILocalLookup, the cards, the details of a tapped card, the removal dialog, the lookup by id of
// a default that is an integer text and that of the records of entries known by id only. A lookup
// by id runs once per id and view; its answer is dropped when a value arrived meanwhile. Everything
// that completes later is dropped when the view is gone. Changes are flagged as changed without
// comparing.
template <typename T>
class LocalLookupWidgetState : public InputQuestionWidgetState<T> {
public:
    using Entry = std::shared_ptr<const LookupEntry>;

    using InputQuestionWidgetState<T>::InputQuestionWidgetState;

    LocalLookupPanel* panel() const {
        RegistryFormField<T>* field = this->formField();
        return field ? qobject_cast<LocalLookupPanel*>(field->content()) : nullptr;
    }
    const std::shared_ptr<TextController>& searchController() const { return searchController_; }

    // The path of every change the view makes; the form field checks the new value.
    void applyInternalChange(const std::optional<T>& value) {
        if (RegistryFormField<T>* field = this->formField()) {
            field->didChange(value);
        }
        this->flagValueAsChanged();
        this->value_ = value;
        this->valueRegister().setValue(value);
        this->requestRefresh();
    }

    void showDetails(const Entry& entry) {
        const std::optional<ValueMap>& details = entry->details();
        std::shared_ptr<ILocalLookup> lookup = service();
        if (!details || details->isEmpty() || !lookup) {
            return;
        }
        auto where = std::make_shared<ElementContext>(this->context());
        static_cast<void>(awaitDetails(std::move(lookup), lookupModel().lookupType(),
                                       std::move(where), *details));
    }

    // Opens the removal dialog; Remove takes the entry's id out of the answer.
    void askToRemove(const Entry& entry) {
        QPointer<RemoveItemDialog> dialog = RemoveItemDialog::open(entry->name(), this);
        static_cast<void>(awaitRemoval(this, dialog, entry->id()));
    }

    virtual void addToSelectedList(const Entry& entry) = 0;
    virtual void removeField(qint64 id) = 0;

protected:
    // The entries shown as cards, in order.
    virtual std::vector<Entry> chosenEntries() const = 0;

    const LocalLookupProperty& lookupModel() { return this->template model<LocalLookupProperty>(); }

    // An integer text asks for that id once the view builds; the value is none until then. A
    // number is no preset: only stored answers give an entry by a bare id.
    std::optional<T> readPreset(
        const Value& value, const std::function<std::optional<T>(const Value&)>& convert) const {
        if (value.asInteger()) {
            return std::nullopt;
        }
        if (const QString* text = value.asText()) {
            bool isInteger = false;
            const qint64 id = text->toLongLong(&isInteger);
            if (isInteger) {
                wantedId_ = id;
                return std::nullopt;
            }
        }
        return convert(value);
    }

    QWidget* buildInputQuestion(QWidget* current, RegistryFormField<T>* field) override {
        startWantedLookup();
        lookUpIdOnlyEntries();
        auto* shown = qobject_cast<LocalLookupPanel*>(current);
        if (!shown) {
            shown = new LocalLookupPanel(this);
        }
        const LookupType lookupType = lookupModel().lookupType();
        QPointer<LocalLookupWidgetState> self(this);
        shown->configure({.readOnly = this->widgetIsReadonly(),
                          .lookupType = lookupType,
                          .chosen = shownEntries(),
                          .errorText = field ? field->errorText() : std::nullopt,
                          .controller = searchController_,
                          .search =
                              [self, lookupType](QString text) {
                                  std::shared_ptr<ILocalLookup> lookup =
                                      self ? self->service() : nullptr;
                                  return searchFor(std::move(lookup), lookupType, std::move(text));
                              },
                          .onPicked = [this](const Entry& entry) { choose(entry); },
                          .onCardTapped = [this](const Entry& entry) { showDetails(entry); },
                          .onRemove =
                              [this](const Entry& entry) {
                                  askToRemove(entry);
                              }},
                         this->context());
        return shown;
    }

    // Asks for the entry of the id; nothing for an id of 0 or below.
    void setValueById(qint64 id) {
        std::shared_ptr<ILocalLookup> lookup = service();
        if (id <= 0 || !lookup || requestedIds_.contains(id)) {
            return;
        }
        requestedIds_.insert(id);
        static_cast<void>(awaitById(this, std::move(lookup), lookupModel().lookupType(), id));
    }

    std::shared_ptr<ILocalLookup> service() {
        try {
            return this->registry().localLookupService();
        } catch (const std::exception&) {
            return nullptr;
        }
    }

private:
    void choose(const Entry& entry) {
        addToSelectedList(entry);
        searchController_->clear();
        if (LocalLookupPanel* shown = panel()) {
            shown->searchField()->lineEdit()->clearFocus();
        }
    }

    void startWantedLookup() {
        if (const std::optional<qint64> id = std::exchange(wantedId_, std::nullopt)) {
            setValueById(*id);
        }
    }

    // An answer the server sent back holds only the ids: each such entry's record is asked
    // for once and shown in its place. The answer stays as it is, ids and all.
    std::vector<Entry> shownEntries() const {
        std::vector<Entry> shown = chosenEntries();
        for (Entry& entry : shown) {
            if (const auto record = records_.find(entry->id());
                record != records_.end() && entry->isIdOnly()) {
                entry = record->second;
            }
        }
        return shown;
    }

    void lookUpIdOnlyEntries() {
        for (const Entry& entry : chosenEntries()) {
            const qint64 id = entry->id();
            if (!entry->isIdOnly() || id <= 0 || requestedIds_.contains(id)) {
                continue;
            }
            std::shared_ptr<ILocalLookup> lookup = service();
            if (!lookup) {
                return;
            }
            requestedIds_.insert(id);
            static_cast<void>(awaitRecord(this, std::move(lookup), lookupModel().lookupType(), id));
        }
    }

    static void removeKeyboardFocus() {
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();
        }
    }

    [[nodiscard]] static QCoro::Task<TypeAheadSuggestions> searchFor(
        std::shared_ptr<ILocalLookup> lookup, LookupType lookupType, QString text) {
        if (!lookup) {
            throw std::runtime_error("no lookup service");
        }
        ILocalLookup::Entries found = co_await lookup->search(lookupType, std::move(text));
        TypeAheadSuggestions suggestions;
        suggestions.reserve(static_cast<qsizetype>(found.size()));
        for (Entry& entry : found) {
            if (entry) {
                const QString shown = entry->displayName();
                suggestions.append({shown, QVariant::fromValue(std::move(entry))});
            }
        }
        co_return suggestions;
    }

    // The entry of the id; none when there is none or the lookup fails.
    [[nodiscard]] static QCoro::Task<Entry> entryById(std::shared_ptr<ILocalLookup> lookup,
                                                      LookupType lookupType, qint64 id) {
        Entry found;
        try {
            found = co_await lookup->getById(lookupType, id);
        } catch (const std::exception&) {
            found = nullptr;
        }
        co_return found;
    }

    [[nodiscard]] static QCoro::Task<void> awaitById(QPointer<LocalLookupWidgetState> self,
                                                     std::shared_ptr<ILocalLookup> lookup,
                                                     LookupType lookupType, qint64 id) {
        const Entry found = co_await entryById(std::move(lookup), lookupType, id);
        if (!self || !found || self->value_) {
            co_return;
        }
        self->addToSelectedList(found);
    }

    [[nodiscard]] static QCoro::Task<void> awaitRecord(QPointer<LocalLookupWidgetState> self,
                                                       std::shared_ptr<ILocalLookup> lookup,
                                                       LookupType lookupType, qint64 id) {
        Entry found = co_await entryById(std::move(lookup), lookupType, id);
        if (self && found) {
            self->records_.insert_or_assign(id, std::move(found));
            self->requestRefresh();
        }
    }

    [[nodiscard]] static QCoro::Task<void> awaitRemoval(QPointer<LocalLookupWidgetState> self,
                                                        QPointer<RemoveItemDialog> dialog,
                                                        qint64 id) {
        const int result = co_await qCoro(dialog.data(), &QDialog::finished);
        if (dialog) {
            dialog->deleteLater();
        }
        removeKeyboardFocus();
        if (self && result == QDialog::Accepted) {
            self->removeField(id);
        }
    }

    [[nodiscard]] static QCoro::Task<void> awaitDetails(std::shared_ptr<ILocalLookup> lookup,
                                                        LookupType lookupType,
                                                        std::shared_ptr<ViewContext> where,
                                                        ValueMap details) {
        try {
            co_await lookup->showDetails(lookupType, std::move(where), std::move(details));
        } catch (const std::exception&) {
        }
        removeKeyboardFocus();
    }

    std::shared_ptr<TextController> searchController_ = std::make_shared<TextController>();
    mutable std::optional<qint64> wantedId_;
    std::set<qint64> requestedIds_;
    std::map<qint64, Entry> records_;
};

}  // namespace quillmere
