/*
 * Keeps one program-wide set of hooks, empty until installed and replaced whole.
 */
#include "reports/berichte_haken.h"

namespace {
BerichteHaken& haken() {
    static BerichteHaken h;
    return h;
}
}  // namespace

void berichte_haken_setzen(BerichteHaken h) { haken() = std::move(h); }
const BerichteHaken& berichte_haken() { return haken(); }
