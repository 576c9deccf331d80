#pragma once

#include <QDialog>

#include "quillmere/src/core/value.h"
#include "quillmere/src/enums/lookup_type.h"

class QGridLayout;
class QLabel;

namespace quillmere::testing {

// The details of a looked-up record over the form: the title, then one row per detail (its
// key and ":" beside its value; lists one item a line). Register records show exactly Name,
// Description (whose markup is drawn by the engine's safe renderer), Group, Type, Sub Type and
// Status; plan components every detail but Type; other kinds every detail. Texts other than
// the description are plain. Opened, not run modally; whoever awaits its end deletes it.
class LookupDetailsDialog final : public QDialog {
    Q_OBJECT

public:
    static LookupDetailsDialog* open(const QString& title, LookupType lookupType,
                                     const ValueMap& details, QWidget* over);

    QLabel* titleLine() const { return title_; }
    // The keys of the rows shown, in order.
    QStringList rowKeys() const { return rowKeys_; }
    // The text shown for the row's value; empty for a key not shown.
    QString rowText(const QString& key) const;

private:
    LookupDetailsDialog(const QString& title, LookupType lookupType, const ValueMap& details,
                        QWidget* over);

    void addRow(const QString& key, const Value& value, bool markup);

    QLabel* title_;
    QGridLayout* rows_;
    QStringList rowKeys_;
    std::map<QString, QWidget*> values_;
};

}  // namespace quillmere::testing
