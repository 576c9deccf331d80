#include "quillmere/src/element_widgets/layout_group/layout_group_widget.h"

// The kind adds nothing to its base; this file gives its meta-object a home.
