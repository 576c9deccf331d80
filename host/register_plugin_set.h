#pragma once

#include <array>
#include <functional>

#include "tarnwell_engine/engine.h"

struct PluginEntry {
    const char* registrationName;
    void (*registerWithRegistrar)(TwPluginRegistrar* registrar);
};

// Every native plug-in, in registration order (the alphabetical order of their names).
extern const std::array<PluginEntry, 17> kPluginSet;

using RegistrarLookup = std::function<TwPluginRegistrar*(const char* registrationName)>;

// Registers each plug-in of the set once, in order, with the registrar for its name.
void RegisterPluginSet(const RegistrarLookup& registrarFor);
void RegisterPluginSet(TwEngine* engine);
