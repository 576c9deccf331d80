#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace quillmere {

// One row a type-ahead field offers: the text shown (plain text) and what picking it gives.
struct TypeAheadSuggestion {
    QString text;
    QVariant value;
};

using TypeAheadSuggestions = QList<TypeAheadSuggestion>;

}  // namespace quillmere
