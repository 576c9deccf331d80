#include "capture_device.h"
