// The names the host keeps its per-user settings under, in the store that the module's dialogs
// share (framework/settings_store.h): the command line and the editor window use the same ones.
// Its settings live under "Software\Torrelux\torrelux" of the settings file.
#pragma once

inline constexpr char16_t kSettingsRegistryKey[] = u"Torrelux";
inline constexpr char16_t kSettingsProfileName[] = u"torrelux";
