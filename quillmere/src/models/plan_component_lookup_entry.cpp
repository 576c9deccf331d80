/*
 * Builds the shown text of a plan component and orders components among each other. compareTo
 * tries the top-level flag, the code and the name in turn, and goes on to the next key only while
 * the earlier ones tie. Codes go through naturalCompare, which walks both texts together and hands
 * digit runs that meet to compareDigitRuns.
 */
#include "quillmere/src/models/plan_component_lookup_entry.h"

namespace quillmere {

namespace {

// Reduces a difference to -1, 0 or 1 while it is still a qsizetype; narrowing a large one to int
// could change its sign.
int sign(qsizetype value) {
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

// ASCII digits only, because compareDigitRuns relies on '0' being the zero and on code order being
// number order.
bool isDigit(QChar character) {
    return character.unicode() >= u'0' && character.unicode() <= u'9';
}

qsizetype digitRunEnd(const QString& text, qsizetype start) {
    qsizetype end = start;
    while (end < text.size() && isDigit(text[end])) {
        ++end;
    }
    return end;
}

// Two runs of digits by their numbers. Comparing the digits without leading zeros by length and
// then character by character orders them as numbers, also where they exceed 64 bits.
int compareDigitRuns(QStringView left, QStringView right) {
    const auto significant = [](QStringView run) {
        qsizetype first = 0;
        // Stops before the last digit, so a run of zeros keeps one: "000" becomes "0" and equals
        // "0".
        while (first < run.size() - 1 && run[first] == u'0') {
            ++first;
        }
        return run.mid(first);
    };
    const QStringView a = significant(left);
    const QStringView b = significant(right);
    // For "010" and "9" the significant parts are "10" and "9", so the longer one is the greater
    // number.
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return sign(a.compare(b));
}

}  // namespace

PlanComponentLookupEntry::PlanComponentLookupEntry(qint64 id, QString name, QString summary,
                                                   bool isTopLevel, QString code,
                                                   std::optional<ValueMap> details)
    : LookupEntry(id, std::move(name), std::move(summary), std::move(details)),
      isTopLevel_(isTopLevel),
      code_(std::move(code)) {
}

QString PlanComponentLookupEntry::displayName() const {
    return code_ + QLatin1Char(' ') + name();
}

int PlanComponentLookupEntry::compareTo(const PlanComponentLookupEntry& other) const {
    if (isTopLevel_ != other.isTopLevel_) {
        return isTopLevel_ ? -1 : 1;
    }
    // Case is folded here because naturalCompare compares code units: unfolded, "B1" would come
    // before "a1".
    if (const int byCode = naturalCompare(code_.toLower(), other.code_.toLower()); byCode != 0) {
        return byCode;
    }
    return sign(name().toLower().compare(other.name().toLower()));
}

int PlanComponentLookupEntry::naturalCompare(const QString& left, const QString& right) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < left.size() && j < right.size()) {
        if (isDigit(left[i]) && isDigit(right[j])) {
            const qsizetype leftEnd = digitRunEnd(left, i);
            const qsizetype rightEnd = digitRunEnd(right, j);
            const int byNumber = compareDigitRuns(QStringView(left).mid(i, leftEnd - i),
                                                  QStringView(right).mid(j, rightEnd - j));
            if (byNumber != 0) {
                return byNumber;
            }
            // Each side skips its own run, as equal numbers may differ in length: for "01" and
            // "1", i moves by two and j by one.
            i = leftEnd;
            j = rightEnd;
            continue;
        }
        if (left[i] != right[j]) {
            return left[i].unicode() < right[j].unicode() ? -1 : 1;
        }
        ++i;
        ++j;
    }
    return sign(left.size() - right.size());
}

}  // namespace quillmere
