#pragma once
// Showing a dialog modally. The program calls exec(); tests install a driver that works
// the dialog instead and returns its result.

#include <functional>

class QDialog;
class QWidget;

using ModalTreiber = std::function<int(QDialog*)>;

int modal_zeigen(QDialog* dialog);
// Installs a driver (empty: back to exec()); returns the previous one.
ModalTreiber modal_treiber_setzen(ModalTreiber treiber);

// Shows a window without waiting. Over a modal dialog the window becomes one of the dialog's
// windows, so the dialog does not block it and it stands in front; otherwise it stands on its own.
void ohne_warten_zeigen(QWidget* fenster);
// A window that was one of a dialog's windows stands on its own again (it stays where it is).
void eigenstaendig_machen(QWidget* fenster);
