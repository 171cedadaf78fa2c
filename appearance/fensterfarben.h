#pragma once
// Colours a window's controls by their role from the colour record, over whatever the
// visual style gives them.
//
// Roles: the window itself, its group boxes and plain frames are panels (panel colour);
// a QDialogButtonBox, or a widget whose property "farbrolle" is "knopfleiste", is a button
// bar (button-bar colour); edit fields, combo boxes, spin and date fields, text fields and
// lists are entry fields (entry colours and font); every TFilterGrid is a list table
// (list style and the grid font of the screen's font block; with the role
// "liste_ohne_verlauf" drawn without gradients).

class QWidget;

inline constexpr const char* kFarbrolle = "farbrolle";
inline constexpr const char* kRolleKnopfleiste = "knopfleiste";
inline constexpr const char* kRollePanel = "panel";
inline constexpr const char* kRolleListeOhneVerlauf = "liste_ohne_verlauf";
// A widget with this role is left as it is.
inline constexpr const char* kRolleKeine = "keine";

void fenster_einfaerben(QWidget* fenster);
