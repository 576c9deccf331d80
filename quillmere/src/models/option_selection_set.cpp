/*
 * Gives a set of selections its value behaviour: OptionSelection builds the JSON list, equality
 * goes by members whatever their order, and the text joins the selections' own texts in braces.
 */
#include "quillmere/src/models/option_selection_set.h"

namespace quillmere {

std::optional<Value> OptionSelectionSet::jsonForm() const {
    return OptionSelection::setToMap(*this);
}

bool OptionSelectionSet::equals(const Value& other) const {
    const auto* set = other.as<OptionSelectionSet>();
    return set && sameMembers(*set);
}

QString OptionSelectionSet::toString() const {
    QStringList members;
    for (const OptionSelection& selection : *this) {
        members << selection.toString();
    }
    return QLatin1Char('{') + members.join(QStringLiteral(", ")) + QLatin1Char('}');
}

}  // namespace quillmere
