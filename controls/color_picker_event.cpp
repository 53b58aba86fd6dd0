/*
 * Defines the picker's event types and turns a notification code into the matching one, so that
 * the sender needs only the code.
 */
#include "controls/color_picker_event.h"

wxDEFINE_EVENT(EVT_COLORPICK_CHANGE, CColorPickerEvent);
wxDEFINE_EVENT(EVT_COLORPICK_DROPDOWN, CColorPickerEvent);
wxDEFINE_EVENT(EVT_COLORPICK_CLOSEUP, CColorPickerEvent);
wxDEFINE_EVENT(EVT_COLORPICK_ACCEPT, CColorPickerEvent);
wxDEFINE_EVENT(EVT_COLORPICK_CANCEL, CColorPickerEvent);

wxEventType ColorPickEventType(ColorPickNotification notification) {
  switch (notification) {
    case COLORPICK_CHANGE: return EVT_COLORPICK_CHANGE;
    case COLORPICK_DROPDOWN: return EVT_COLORPICK_DROPDOWN;
    case COLORPICK_CLOSEUP: return EVT_COLORPICK_CLOSEUP;
    case COLORPICK_ACCEPT: return EVT_COLORPICK_ACCEPT;
    case COLORPICK_CANCEL: return EVT_COLORPICK_CANCEL;
  }
  // Reached only by a value cast to the enumeration that matches none of its codes.
  return wxEVT_NULL;
}
