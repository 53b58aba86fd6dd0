// Symbol visibility. Everything is built hidden; the platform layer's classes, the module's
// five entry points and its editor part's one are the only names that cross a shared-object
// boundary.
#pragma once

#define TORRELUX_FRAMEWORK_API __attribute__((visibility("default")))
#define TORRELUX_MODULE_API extern "C" __attribute__((visibility("default")))
