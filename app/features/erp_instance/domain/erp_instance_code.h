#pragma once

// The rules live in core, where the registration context reads stored codes back through them.
#include "core/domain/erp_instance_code.h"
