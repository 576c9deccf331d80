/*
 * Answers searches and lookups by id from lists held per kind, and shows details in a real dialog.
 * The constructor fills the lists through small builders that put the fields of each record both
 * in the entry and in its details map. A search or a lookup by id records the call, waits on a
 * timer, throws any set failure and only then reads the entries. Entries or a failure changed
 * during the wait therefore affect the pending answer. Showing details takes another path: it
 * opens the dialog and completes after the dialog finishes.
 */
#include "in_memory_local_lookup.h"

#include <QApplication>
#include <QCoroSignal>
#include <QPointer>
#include <stdexcept>

#include "lookup_details_dialog.h"
#include "quillmere/src/custom_widgets/qt_timer_source.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/models/contact_lookup_entry.h"
#include "quillmere/src/models/plan_component_lookup_entry.h"

namespace quillmere::testing {

namespace {

ValueList texts(const QStringList& items) {
    ValueList list;
    for (const QString& item : items) {
        list.push_back(item);
    }
    return list;
}

// An empty category becomes "N/A" in the details only, while the entry keeps it empty, as for id
// 12. The entry carries one phone, the first of the list, or an empty string when there is none,
// as for id 51.
std::shared_ptr<const LookupEntry> contact(qint64 id, const QString& name, const QString& category,
                                           const QStringList& phones, const QStringList& emails) {
    ValueMap details;
    details.insert(QStringLiteral("Name"), name);
    details.insert(QStringLiteral("Category"),
                   category.isEmpty() ? QStringLiteral("N/A") : category);
    details.insert(QStringLiteral("Email"), texts(emails));
    details.insert(QStringLiteral("Phone"), texts(phones));
    return std::make_shared<const ContactLookupEntry>(
        id, name, phones.isEmpty() ? QString() : phones.first(), category, details);
}

std::shared_ptr<const LookupEntry> planComponent(qint64 id, const QString& code,
                                                 const QString& name, const QString& type) {
    ValueMap details;
    details.insert(QStringLiteral("Type"), type);
    details.insert(QStringLiteral("Code"), code);
    details.insert(QStringLiteral("Name"), name);
    // The flag is true for the type "Plan" alone, so of the built-in components 101 gets true, and
    // 102 and 103 get false.
    return std::make_shared<const PlanComponentLookupEntry>(id, name, type, type == "Plan", code,
                                                            details);
}

// The group appears twice, as an argument of the entry and as a detail. Type and Sub Type are the
// same for each record built here.
std::shared_ptr<const LookupEntry> registerRecord(qint64 id, const QString& name,
                                                  const QString& description, const QString& group,
                                                  const QString& status) {
    ValueMap details;
    details.insert(QStringLiteral("Name"), name);
    details.insert(QStringLiteral("Description"), description);
    details.insert(QStringLiteral("Group"), group);
    details.insert(QStringLiteral("Type"), QStringLiteral("Heritage"));
    details.insert(QStringLiteral("Sub Type"), QStringLiteral("Site"));
    details.insert(QStringLiteral("Status"), status);
    return std::make_shared<const LookupEntry>(id, name, group, details);
}

std::shared_ptr<const LookupEntry> species(qint64 id, const QString& name,
                                           const QString& scientific) {
    ValueMap details;
    details.insert(QStringLiteral("Common name"), name);
    details.insert(QStringLiteral("Scientific name"), scientific);
    return std::make_shared<const LookupEntry>(id, name, scientific, details);
}

// Codes count for plan components only: "p1" finds both P1 and P1.2 by code, and "possum" finds
// P1.2 by name. A species is matched by its common name, so "agathis" does not find Kauri.
bool matches(const LookupEntry& entry, const QString& text) {
    if (text.isEmpty() || entry.name().contains(text, Qt::CaseInsensitive)) {
        return true;
    }
    const auto* component = dynamic_cast<const PlanComponentLookupEntry*>(&entry);
    return component && component->code().contains(text, Qt::CaseInsensitive);
}

// Limits search to these four kinds. Entries set for another kind can be read back through
// entries(), but a search for that kind stays empty.
bool isServed(LookupType lookupType) {
    return lookupType == LookupType::species || lookupType == LookupType::contact
           || lookupType == LookupType::planComponent || lookupType == LookupType::registerRecord;
}

}  // namespace

// The timer source is kept as a plain pointer and not owned, so one passed in must outlive this
// object.
InMemoryLocalLookup::InMemoryLocalLookup(ITimerSource* timerSource)
    : timerSource_(timerSource ? timerSource : &QtTimerSource::shared()) {
    entries_[LookupType::contact] = {
        contact(7, QStringLiteral("Aroha Ngata"), QStringLiteral("Landowner"),
                {QStringLiteral("021 555 0107"), QStringLiteral("09 555 0170")},
                {QStringLiteral("aroha@example.org")}),
        contact(12, QStringLiteral("Ben Carter"), QString(), {QStringLiteral("027 555 0112")}, {}),
        contact(42, QStringLiteral("Mere Tait"), QStringLiteral("Contractor"),
                {QStringLiteral("022 555 0142")},
                {QStringLiteral("mere@example.org"), QStringLiteral("office@example.org")}),
        contact(51, QStringLiteral("Sam Brown"), QStringLiteral("Neighbour"), {}, {})};
    entries_[LookupType::planComponent] = {
        planComponent(101, QStringLiteral("P1"), QStringLiteral("Regional pest plan"),
                      QStringLiteral("Plan")),
        planComponent(102, QStringLiteral("P1.2"), QStringLiteral("Possum control"),
                      QStringLiteral("Policy")),
        planComponent(103, QStringLiteral("R4"), QStringLiteral("No planting of wilding pines"),
                      QStringLiteral("Rule"))};
    entries_[LookupType::registerRecord] = {
        registerRecord(201, QStringLiteral("Old mill site"),
                       QStringLiteral("<p>Remains of a <b>1890s</b> flax mill.</p>"),
                       QStringLiteral("Heritage sites"), QStringLiteral("Active")),
        registerRecord(202, QStringLiteral("Stream crossing"),
                       QStringLiteral("Ford used by stock."), QStringLiteral("Structures"),
                       QStringLiteral("Closed"))};
    entries_[LookupType::species] = {
        species(301, QStringLiteral("Kauri"), QStringLiteral("Agathis australis")),
        species(302, QStringLiteral("Rimu"), QStringLiteral("Dacrydium cupressinum")),
        species(303, QStringLiteral("Possum"), QStringLiteral("Trichosurus vulpecula"))};
}

void InMemoryLocalLookup::setEntries(LookupType lookupType, Entries entries) {
    entries_[lookupType] = std::move(entries);
}

const ILocalLookup::Entries& InMemoryLocalLookup::entries(LookupType lookupType) const {
    // One shared empty list stands in for a missing kind, so the method can return a reference
    // without adding to the map.
    static const Entries none;
    const auto found = entries_.find(lookupType);
    return found == entries_.end() ? none : found->second;
}

// Even a delay of 0 goes through a timer, so the caller gets its task back before the answer is
// ready. With a source advanced by hand, the wait ends only when the test moves the clock far
// enough.
QCoro::Task<void> InMemoryLocalLookup::wait() {
    std::unique_ptr<IControlTimer> timer = timerSource_->makeTimer(ITimerSource::Repeat::once);
    timer->start(delayMs_);
    co_await qCoro(timer.get(), &IControlTimer::timeout);
    // Resumed from inside the timer's own signal.
    timer.release()->deleteLater();
}

// Called after the wait, so the exception reaches the caller through the awaited task and a
// failure set while the call was pending still counts.
void InMemoryLocalLookup::throwIfFailing() const {
    if (failure_) {
        throw std::runtime_error(failure_->toStdString());
    }
}

QCoro::Task<ILocalLookup::Entries> InMemoryLocalLookup::search(LookupType lookupType,
                                                               QString text) {
    // Recorded before the first suspension, so a test sees the call while its answer is still
    // pending.
    calls_ << QStringLiteral("search %1 %2").arg(enumName(lookupType), text);
    co_await wait();
    throwIfFailing();
    Entries found;
    if (isServed(lookupType)) {
        // There is no suspension inside the loop, so setEntries() cannot replace the list while it
        // is being walked. Matches keep the order of the entries.
        for (const std::shared_ptr<const LookupEntry>& entry : entries(lookupType)) {
            if (matches(*entry, text)) {
                found.push_back(entry);
            }
        }
    }
    co_return found;
}

QCoro::Task<std::shared_ptr<const LookupEntry>> InMemoryLocalLookup::getById(LookupType lookupType,
                                                                             qint64 id) {
    calls_ << QStringLiteral("getById %1 %2").arg(enumName(lookupType)).arg(id);
    co_await wait();
    throwIfFailing();
    std::shared_ptr<const LookupEntry> found;
    // Other kinds get a null pointer, as does an unknown contact id. The loop runs to the end, so
    // if two contacts share an id the later one is returned.
    if (lookupType == LookupType::contact) {
        for (const std::shared_ptr<const LookupEntry>& entry : entries(lookupType)) {
            if (entry->id() == id) {
                found = entry;
            }
        }
    }
    co_return found;
}

// Uses neither the delay nor the set failure. The dialog opens during the call itself, and the
// task completes after the dialog has finished.
QCoro::Task<void> InMemoryLocalLookup::showDetails(LookupType lookupType,
                                                   std::shared_ptr<ViewContext> context,
                                                   ValueMap details) {
    calls_ << QStringLiteral("showDetails %1").arg(enumName(lookupType));
    // Only an ElementContext can name a widget to open over. With any other context, or none, the
    // dialog gets no parent.
    const auto* where = dynamic_cast<const ElementContext*>(context.get());
    QWidget* over = where ? where->parent() : nullptr;
    // A guarded pointer, because the dialog belongs to the window it opens over and can be
    // destroyed with it during the await.
    QPointer<LookupDetailsDialog> dialog =
        LookupDetailsDialog::open(detailsTitle(lookupType, details), lookupType, details, over);
    co_await qCoro(dialog.data(), &QDialog::finished);
    if (dialog) {
        dialog->deleteLater();
    }
    // Closing a dialog can hand focus back to a widget of the form, so whichever widget holds it
    // now is made to let go.
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
}

// Only plan components look at the details, and the comparison is case sensitive: a Type of
// "Policy" gives "Policy Details", while "policy", a missing Type or one that is not text gives
// "Unknown Plan Type Details".
QString InMemoryLocalLookup::detailsTitle(LookupType lookupType, const ValueMap& details) {
    switch (lookupType) {
        case LookupType::species:
            return QStringLiteral("Species Details");
        case LookupType::contact:
            return QStringLiteral("Contact Details");
        case LookupType::registerRecord:
            return QStringLiteral("Register Details");
        case LookupType::planComponent: {
            const Value* held = details.find(QStringLiteral("Type"));
            const QString type = held && held->asText() ? *held->asText() : QString();
            if (type == "Plan" || type == "Policy" || type == "Rule") {
                return type + QStringLiteral(" Details");
            }
            return QStringLiteral("Unknown Plan Type Details");
        }
        default:
            return QStringLiteral("Unknown Type Details");
    }
}

}  // namespace quillmere::testing
