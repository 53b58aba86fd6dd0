// Symbol visibility. Everything is built hidden; the platform layer's classes and the module's
// five entry points are the only names that cross a shared-object boundary.
#pragma once

#define TORRELUX_FRAMEWORK_API __attribute__((visibility("default")))
#define TORRELUX_MODULE_API extern "C" __attribute__((visibility("default")))
