#pragma once

#include <QStringList>
#include <optional>

#include "quillmere/i_local_lookup.h"

namespace quillmere {

class ITimerSource;

namespace testing {

// Reference data held in memory: contacts (with categories and one or several phone numbers),
// plan components with codes, register records and species. search matches the text in names
// (and codes) ignoring case, the empty text matching all; getById answers contacts only. Each
// call waits the delay on the timer source before it answers, so answers come through the
// event loop as database queries do; a set failure makes searches throw it. Every call is
// recorded as "search <type> <text>", "getById <type> <id>" or "showDetails <type>".
class InMemoryLocalLookup final : public ILocalLookup {
public:
    // Timers come from the source, Qt's by default.
    explicit InMemoryLocalLookup(ITimerSource* timerSource = nullptr);

    [[nodiscard]] QCoro::Task<Entries> search(LookupType lookupType, QString text) override;
    [[nodiscard]] QCoro::Task<std::shared_ptr<const LookupEntry>> getById(LookupType lookupType,
                                                                          qint64 id) override;
    [[nodiscard]] QCoro::Task<void> showDetails(LookupType lookupType,
                                                std::shared_ptr<ViewContext> context,
                                                ValueMap details) override;

    void setDelayMs(int delayMs) { delayMs_ = delayMs; }
    // Searches and lookups by id throw this text; none answers again.
    void setFailure(std::optional<QString> failure) { failure_ = std::move(failure); }
    // Replaces the entries of a kind.
    void setEntries(LookupType lookupType, Entries entries);
    const Entries& entries(LookupType lookupType) const;

    const QStringList& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    // The dialog's title for the kind and the details.
    static QString detailsTitle(LookupType lookupType, const ValueMap& details);

private:
    [[nodiscard]] QCoro::Task<void> wait();
    void throwIfFailing() const;

    ITimerSource* timerSource_;
    int delayMs_ = 0;
    std::optional<QString> failure_;
    std::map<LookupType, Entries> entries_;
    QStringList calls_;
};

}  // namespace testing
}  // namespace quillmere
