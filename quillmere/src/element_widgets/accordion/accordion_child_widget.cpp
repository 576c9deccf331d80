#include "quillmere/src/element_widgets/accordion/accordion_child_widget.h"

// The kind adds nothing to its base; this file gives its meta-object a home.
