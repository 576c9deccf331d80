/*
 * Registers the camera channels, with Cameras::createSource as the factory for the device source.
 */
#include "camera/camera_plugin.h"

#include "cameras.h"

extern "C" void CameraPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    using tarnwell::plugins::Cameras;
    Cameras::registerOn(*registrar, &Cameras::createSource);
}
