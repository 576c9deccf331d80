#include "camera/camera_plugin.h"

#include "unimplemented_channel.h"

extern "C" void CameraPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::registerUnimplementedChannel(*registrar, "tarnwell/camera");
}
