#include "quillmere/src/element_widgets/container_element/container_element_widget.h"

// The kind adds nothing to its base; this file gives its meta-object a home.
