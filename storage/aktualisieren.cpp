/*
 * Keeps the two handlers in function-local statics, which are built at their first use, so
 * installing or calling them works even while another unit's static objects are still being set
 * up.
 */
#include "aktualisieren.h"

#include <utility>

namespace {
std::function<void()>& aktualisierer() {
    static std::function<void()> f;
    return f;
}
std::function<void()>& tabellen_lader() {
    static std::function<void()> f;
    return f;
}
}  // namespace

void hauptfenster_aktualisieren() {
    if (aktualisierer()) aktualisierer()();
}

void hauptfenster_tabelle_neu_laden() {
    if (tabellen_lader()) tabellen_lader()();
}

void aktualisierer_setzen(std::function<void()> aktualisieren, std::function<void()> tabelle_neu_laden) {
    aktualisierer() = std::move(aktualisieren);
    tabellen_lader() = std::move(tabelle_neu_laden);
}
