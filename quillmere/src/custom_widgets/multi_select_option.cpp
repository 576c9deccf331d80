/*
 * Picks the chip layout; choosing and matching are inherited.
 */
#include "quillmere/src/custom_widgets/multi_select_option.h"

namespace quillmere {

MultiSelectOption::MultiSelectOption(QWidget* parent) : MultiOptionChoice(Layout::chips, parent) {
}

}  // namespace quillmere
