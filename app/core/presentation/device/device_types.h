#pragma once

namespace tarnwell {

// The device class of a view. Classification never gives unknownDeviceType; it is the variant
// pickers' third outcome.
enum class DeviceTypes { mobile, tablet, unknownDeviceType };

}  // namespace tarnwell
