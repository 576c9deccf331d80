/*
 * Fills the model by position, so the values must follow its field order.
 */
#include "adhoc_form_mapper.h"

namespace tarnwell {

AdhocFormModel AdhocFormMapper::toModel(const DB_Adhoc_Form& row) {
    return {row.id, row.name, row.adhocFormKey, row.definition, row.version, row.isAdhocJobForm};
}

}  // namespace tarnwell
