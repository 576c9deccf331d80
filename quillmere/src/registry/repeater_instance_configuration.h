#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "quillmere/src/core/integer_set.h"
#include "quillmere/src/core/value_map.h"

namespace quillmere {

// One instance of a repeater as its model keeps it: number, heading, open or closed, and its
// display position among the repeater's children.
class RepeaterInstanceConfiguration {
public:
    using Map = std::vector<std::pair<qint64, RepeaterInstanceConfiguration>>;

    RepeaterInstanceConfiguration(qint64 index, QString heading, bool expanded, qint64 childIndex);

    // Absent members give 0, the empty text, false and 0; a decimal index is truncated. A
    // member of the wrong type throws TypeError.
    static RepeaterInstanceConfiguration fromMap(const ValueMap& map);
    static RepeaterInstanceConfiguration fromJson(const QString& text);
    // One open instance per heading, numbered from 0, or with an index set only those in the
    // set open; numbers of the set beyond the headings get the heading "Another".
    static Map fromHeadings(const QStringList& headings,
                            const std::optional<IntegerSet>& indexes = std::nullopt);

    qint64 index() const { return index_; }
    const QString& heading() const { return heading_; }
    bool expanded() const { return expanded_; }
    qint64 childIndex() const { return childIndex_; }

    RepeaterInstanceConfiguration copyWith(bool expanded) const;
    RepeaterInstanceConfiguration withChildIndex(qint64 childIndex) const;

    ValueMap toMap() const;
    QString toJson() const;
    QString toString() const;

    bool operator==(const RepeaterInstanceConfiguration&) const = default;

private:
    qint64 index_;
    QString heading_;
    bool expanded_;
    qint64 childIndex_;
};

}  // namespace quillmere
