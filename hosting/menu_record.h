// The host's view of an object's stored settings: what `info` and `show` print and what editing
// commands change before loading the record back into the object. The record's layout is the
// one CMenuSettings defines for the module too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hosting/module_loader.h"
#include "hosting/project.h"
#include "model/menu_settings.h"
#include "torrelux/extension.h"

// The object's stored record: its current settings as it writes them, in room for
// `expectedBytes` taken beforehand (the size of the record it loaded, say).
std::vector<uint8_t> StoredRecord(IExtensionObject& object, size_t expectedBytes = 0);
// The object's current settings, through its own storing.
CMenuSettings ReadRecord(IExtensionObject& object);
// The object's current settings, read from its stored record once the object is gone, so that
// the menu is never held twice; none when the record cannot be read back. `loadedBytes` is the
// size of the record the object loaded, which its stored record keeps or nearly.
std::optional<CMenuSettings> TakeSettings(ExtensionModule::Object object, size_t loadedBytes);
// Loads `settings` into the object.
void WriteRecord(IExtensionObject& object, const CMenuSettings& settings);
// The object's icon font (m_strIconFont): the one it publishes (GetFontLibrary), or, when it
// publishes none (inline SVG), its record's, read only then, since that copies the whole menu.
std::u16string IconFontOf(IExtensionObject& object);
