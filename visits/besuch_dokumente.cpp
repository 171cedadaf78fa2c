/*
 * Holds the one installed opener for the documents window and passes requests on to it; setting an
 * empty function removes it again.
 */
#include "visits/besuch_dokumente.h"

namespace {
std::function<void(const BesuchDokumente&)>& oeffner() {
    static std::function<void(const BesuchDokumente&)> f;
    return f;
}
}  // namespace

void besuch_dokumente_setzen(std::function<void(const BesuchDokumente&)> f) { oeffner() = std::move(f); }
bool besuch_dokumente_verfuegbar() { return static_cast<bool>(oeffner()); }
void besuch_dokumente_oeffnen(const BesuchDokumente& a) {
    if (oeffner()) oeffner()(a);
}
