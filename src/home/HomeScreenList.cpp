// The home hub's screens for the contact sheet.
