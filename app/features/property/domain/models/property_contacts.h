#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "features/contact/domain/models/contact_with_type_model.h"

namespace tarnwell {

// The contacts of a property. A property read from the database holds a stored list; the
// contacts loaded for a selected property are a produced sequence, which prints its elements
// between "(" and ")" where a stored list uses "[" and "]". Copies share the one list, which
// nothing changes once it is made.
class PropertyContacts {
public:
    enum class Kind { storedList, producedSequence };

    // The empty stored list.
    PropertyContacts();
    PropertyContacts(std::vector<ContactWithTypeModel> contacts, Kind kind);

    const std::vector<ContactWithTypeModel>& items() const { return *items_; }
    Kind kind() const { return kind_; }
    // Whether both are the very same sequence.
    bool isSameSequence(const PropertyContacts& other) const { return items_ == other.items_; }

    // Each contact as its generic object text, "Instance of 'ContactWithTypeModel'".
    QString toString() const;

private:
    std::shared_ptr<const std::vector<ContactWithTypeModel>> items_;
    Kind kind_;
};

}  // namespace tarnwell
