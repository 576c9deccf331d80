#pragma once

#include "i_info_section.h"

namespace tarnwell {

// A contact section of the job panel; drawn as any section, a kind of its own so that sections can
// be told apart.
class ContactsSection : public IInfoSection {
public:
    static inline const QString contactsSectionLabel = QStringLiteral("Contacts");

    using IInfoSection::IInfoSection;
};

}  // namespace tarnwell
