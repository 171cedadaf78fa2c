/*
 * Forwards the program's messages, questions and storage feedback to whichever receivers are
 * installed, held in file-wide pointers. The message layer pointer starts at the console fallback
 * and is never null; the feedback pointer may be null, and its calls then do nothing.
 */
#include "meldung.h"

#include <cstdio>

namespace {
// Without a screen (and before the program installs its boxes) messages go to stderr.
class KonsolenMeldungen : public MeldungsSchicht {
public:
    void zeigen(const QString& text, MeldungArt, const QString&) override {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
    Antwort fragen(const QString& text, MeldungArt, Knoepfe k, Vorgabe, const QString&) override {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        // Nobody can answer here, so anything but a lone OK button yields Nein, and frage_ja
        // returns false.
        return k == Knoepfe::Ok ? Antwort::Ok : Antwort::Nein;
    }
};
KonsolenMeldungen konsole;
MeldungsSchicht* aktuelle = &konsole;
Rueckmeldung* aktuelle_rueckmeldung = nullptr;
}  // namespace

void meldung(const QString& text, MeldungArt art, const QString& titel) { aktuelle->zeigen(text, art, titel); }
Antwort frage(const QString& text, MeldungArt art, Knoepfe knoepfe, Vorgabe vorgabe, const QString& titel) {
    return aktuelle->fragen(text, art, knoepfe, vorgabe, titel);
}

MeldungsSchicht* meldungsschicht_setzen(MeldungsSchicht* schicht) {
    MeldungsSchicht* alt = aktuelle;
    // Only the pointer is kept, so a layer must outlive its installation; null brings the console
    // back.
    aktuelle = schicht ? schicht : &konsole;
    return alt;
}
MeldungsSchicht* meldungsschicht() { return aktuelle; }

Rueckmeldung* rueckmeldung_setzen(Rueckmeldung* r) {
    Rueckmeldung* alt = aktuelle_rueckmeldung;
    aktuelle_rueckmeldung = r;
    return alt;
}
void rueckmeldung_gespeichert(Rueckmeldeziel ziel) {
    if (aktuelle_rueckmeldung) aktuelle_rueckmeldung->gespeichert(ziel);
}
void rueckmeldung_piep() {
    if (aktuelle_rueckmeldung) aktuelle_rueckmeldung->piep();
}
