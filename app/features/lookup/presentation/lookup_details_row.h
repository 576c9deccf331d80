#pragma once

#include <QString>
#include <QStringList>

namespace tarnwell {

// One row of a lookup entry's details dialog: its name ("Email:") and what it shows.
struct LookupDetailsRow {
    enum class Kind {
        // One plain text.
        text,
        // One text shown as restricted HTML.
        html,
        // Addresses, each opening "mailto:" with the lower-cased address.
        emailList,
        // Numbers, each opening "tel:" with the number.
        phoneList
    };

    Kind kind = Kind::text;
    QString name;
    // One element for text and html rows.
    QStringList values;

    bool operator==(const LookupDetailsRow&) const = default;
};

}  // namespace tarnwell
