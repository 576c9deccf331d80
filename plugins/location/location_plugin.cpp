/*
 * Registers the geolocation plug-in on the registrar's messenger, with createPositionSource as its
 * source factory.
 */
#include "location/location_plugin.h"

#include "geolocation_plugin.h"

extern "C" void LocationPluginRegisterWithRegistrar(TwPluginRegistrar* registrar) {
    tarnwell::plugins::GeolocationPlugin::registerOn(registrar->messenger,
                                                     &tarnwell::plugins::createPositionSource);
}
