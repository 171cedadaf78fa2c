#pragma once
// Showing a dialog modally. The program calls exec(); tests install a driver that works
// the dialog instead and returns its result.

#include <functional>

class QDialog;

using ModalTreiber = std::function<int(QDialog*)>;

int modal_zeigen(QDialog* dialog);
// Installs a driver (empty: back to exec()); returns the previous one.
ModalTreiber modal_treiber_setzen(ModalTreiber treiber);
