/*
 * Routes the forms engine's lookups to the dataset service that matches the lookup type, and turns
 * an entry's details into a title and rows for a dialog. A search first sorts out types without a
 * dataset, then reads the ERP instance, then awaits one service. For details, the title and the
 * rows are built from the same map before the dialog opens, and the coroutine stays suspended
 * until the dialog has finished. The static functions hold no state, so titles and rows depend on
 * their arguments alone.
 */
#include "local_lookup_service.h"

#include <QApplication>
#include <QCoroSignal>
#include <QPointer>
#include <QWidget>

#include "features/authentication/data/registration_local_storage.h"
#include "features/lookup/presentation/lookup_details_dialog.h"
#include "quillmere/src/element_widgets/element_context.h"

namespace tarnwell {

namespace {

const QString kType = QStringLiteral("Type");

// A value that holds no text answers with a null pointer, which becomes the empty string here, so
// callers need not check the kind first.
QString textOf(const quillmere::Value& value) {
    const QString* text = value.asText();
    return text != nullptr ? *text : QString();
}

// Keeps the order of the list and skips elements that are not text: "a", 5, "b" gives "a", "b". A
// single text is not a list and gives no entries.
QStringList textsOf(const quillmere::Value& value) {
    QStringList texts;
    const quillmere::ValueList* list = value.asList();
    if (list == nullptr) {
        return texts;
    }
    for (const quillmere::Value& element : *list) {
        if (const QString* text = element.asText()) {
            texts << *text;
        }
    }
    return texts;
}

// The match is exact and case-sensitive, so "Policy" gives "Policy Details" while "policy" falls
// through to the unknown title.
QString planTitle(const quillmere::ValueMap& details) {
    const QString type = textOf(details.value(kType));
    if (type == QStringLiteral("Plan")) {
        return QStringLiteral("Plan Details");
    }
    if (type == QStringLiteral("Policy")) {
        return QStringLiteral("Policy Details");
    }
    if (type == QStringLiteral("Rule")) {
        return QStringLiteral("Rule Details");
    }
    return QStringLiteral("Unknown Plan Type Details");
}

// The rows come from this key list and not from the map, so other keys of the entry are not shown.
// "Description" gets an HTML row; the rest go through getElementContent, which makes plain text
// rows of them since none is "Email" or "Phone".
std::vector<LookupDetailsRow> registerRows(const quillmere::ValueMap& details) {
    const QString description = QStringLiteral("Description");
    std::vector<LookupDetailsRow> rows;
    for (const char* key : {"Name", "Description", "Group", "Type", "Sub Type", "Status"}) {
        const QString name = QString::fromLatin1(key);
        if (name == description) {
            rows.push_back({LookupDetailsRow::Kind::html, name + QLatin1Char(':'),
                            QStringList{textOf(details.value(name))}});
            continue;
        }
        rows.push_back(LocalLookupService::getElementContent(details.value(name), name));
    }
    return rows;
}

// The window the engine's view lies in, when the context says.
QWidget* windowOf(const std::shared_ptr<quillmere::ViewContext>& context) {
    // The cast gives null for a null context as well as for one of another kind, so both end up
    // with no parent window, just like an element without a parent.
    const auto* element = dynamic_cast<const quillmere::ElementContext*>(context.get());
    QWidget* parent = element != nullptr ? element->parent() : nullptr;
    return parent != nullptr ? parent->window() : nullptr;
}

}  // namespace

LocalLookupService::LocalLookupService(std::shared_ptr<ISpeciesLookupService> species,
                                       std::shared_ptr<ContactBusinessDataService> contacts,
                                       std::shared_ptr<IPlanComponentLookupService> planComponents,
                                       std::shared_ptr<IRegisterLookupService> registers)
    : species_(std::move(species)),
      contacts_(std::move(contacts)),
      planComponents_(std::move(planComponents)),
      registers_(std::move(registers)) {
}

QCoro::Task<LocalLookupService::Entries> LocalLookupService::search(
    quillmere::LookupType lookupType, QString text) {
    Entries entries;
    // Other types must leave before the ERP instance is read, because that read throws when no
    // registration is stored.
    switch (lookupType) {
        case quillmere::LookupType::species:
        case quillmere::LookupType::contact:
        case quillmere::LookupType::planComponent:
        case quillmere::LookupType::registerRecord:
            break;
        default:
            co_return entries;
    }
    const std::int64_t erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    // Exactly one branch runs for a type whose service is set. With a null service no branch
    // matches, and the list goes back empty.
    if (lookupType == quillmere::LookupType::species && species_) {
        entries = co_await species_->lookupSpecies(std::move(text), erpInstanceId);
    } else if (lookupType == quillmere::LookupType::contact && contacts_) {
        const std::vector<ContactBusinessDataService::Entry> contacts =
            co_await contacts_->lookupContacts(std::move(text), erpInstanceId);
        // The contact service returns a vector of its own entry type, so the elements are
        // converted one by one into the engine's entry type, in the same order.
        entries.assign(contacts.begin(), contacts.end());
    } else if (lookupType == quillmere::LookupType::planComponent && planComponents_) {
        entries = co_await planComponents_->lookupPlanComponents(std::move(text), erpInstanceId);
    } else if (lookupType == quillmere::LookupType::registerRecord && registers_) {
        entries = co_await registers_->lookupRegisterRecords(std::move(text), erpInstanceId);
    }
    co_return entries;
}

QCoro::Task<std::shared_ptr<const quillmere::LookupEntry>> LocalLookupService::getById(
    quillmere::LookupType lookupType, qint64 id) {
    std::shared_ptr<const quillmere::LookupEntry> found;
    if (lookupType != quillmere::LookupType::contact || !contacts_) {
        co_return found;
    }
    const std::int64_t erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    found = co_await contacts_->lookupContactById(id, erpInstanceId);
    co_return found;
}

QCoro::Task<void> LocalLookupService::showDetails(quillmere::LookupType lookupType,
                                                  std::shared_ptr<quillmere::ViewContext> context,
                                                  quillmere::ValueMap details) {
    // The coroutine is suspended while the dialog is open, and the dialog can be destroyed in that
    // time, for example with its parent window. QPointer then turns null instead of dangling.
    QPointer<LookupDetailsDialog> dialog = LookupDetailsDialog::open(
        detailsTitle(lookupType, details), detailsRows(lookupType, details), windowOf(context));
    co_await qCoro(dialog.data(), &QDialog::finished);
    if (dialog) {
        // Execution may resume from within the dialog's own finished signal, so the deletion is
        // left to the event loop.
        dialog->deleteLater();
    }
    // Closing a dialog can return the focus to an input of the form behind it, so whichever widget
    // holds it now gives it up. There may be none.
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
}

// Only a plan component's title depends on the details; for the other types the map is not read.
QString LocalLookupService::detailsTitle(quillmere::LookupType lookupType,
                                         const quillmere::ValueMap& details) {
    switch (lookupType) {
        case quillmere::LookupType::species:
            return QStringLiteral("Species Details");
        case quillmere::LookupType::contact:
            return QStringLiteral("Contact Details");
        case quillmere::LookupType::planComponent:
            return planTitle(details);
        case quillmere::LookupType::registerRecord:
            return QStringLiteral("Register Details");
        default:
            return QStringLiteral("Unknown Type Details");
    }
}

// A plan component with "Name" and "Type" gives the single row "Name:", whereas a contact with the
// same keys gives both rows.
std::vector<LookupDetailsRow> LocalLookupService::detailsRows(quillmere::LookupType lookupType,
                                                              const quillmere::ValueMap& details) {
    if (lookupType == quillmere::LookupType::registerRecord) {
        return registerRows(details);
    }
    std::vector<LookupDetailsRow> rows;
    for (const auto& [key, value] : details) {
        // A plan component's type is in the title.
        if (lookupType == quillmere::LookupType::planComponent && key == kType) {
            continue;
        }
        rows.push_back(getElementContent(value, key));
    }
    return rows;
}

// The key is compared as it stands, before the colon is added for display. "Phone" with a list of
// two texts gives one phone row named "Phone:" with two numbers; "Phone" with a single text gives
// that row without numbers.
LookupDetailsRow LocalLookupService::getElementContent(const quillmere::Value& value,
                                                       const QString& key) {
    const QString name = key + QLatin1Char(':');
    if (key == QStringLiteral("Email")) {
        return {LookupDetailsRow::Kind::emailList, name, textsOf(value)};
    }
    if (key == QStringLiteral("Phone")) {
        return {LookupDetailsRow::Kind::phoneList, name, textsOf(value)};
    }
    return {LookupDetailsRow::Kind::text, name, QStringList{textOf(value)}};
}

}  // namespace tarnwell
