#include "mainwindow/befehle_documents.h"

#include <QApplication>

#include "documents/dokumente_haken.h"
#include "documents/dokumente_texte.h"
#include "documents/tumw.h"
#include "mainwindow/befehle.h"
#include "platform/befehl_namen.h"
#include "storage/globale.h"
#include "visits/besuch_dokumente.h"

void dokumente_fenster_oeffnen(const DokumenteAufruf& aufruf, bool aus_editor) {
    aufruf_aus_editor = aus_editor ? 1 : 0;
    alle_dokumente = 0;
    // A window opened from a modal entry window belongs to it, so the viewer it hands over to
    // is not blocked by that window.
    auto* f = new TScannen(QApplication::activeModalWidget());
    f->setAttribute(Qt::WA_DeleteOnClose);
    Fenstervorbereitung v;
    v.titel = aufruf.art == DokumenteAufruf::Art::Scannen ? dok_text::kTitelScannen : dok_text::kTitelUebernehmen;
    v.modal = aufruf.art == DokumenteAufruf::Art::Scannen;
    v.zusatz_oben = 20;
    fenster_oeffnen(f, v, [f, aufruf] {
        f->vorbereiten(aufruf);
        return true;
    });
}

namespace {

void Dokumentescannen2Click() {
    DokumenteAufruf a;
    a.art = DokumenteAufruf::Art::Scannen;
    dokumente_fenster_oeffnen(a, false);
}

void Dokumentescannenbernehmen1Click() {
    DokumenteAufruf a;
    a.art = DokumenteAufruf::Art::Uebernehmen;
    // Closing this window refreshes the main window, also after an editor's documents window.
    dokumente_fenster_oeffnen(a, false);
}

void BildervonBmpnachJpgkonvertieren1Click() {
    auto* f = new Tumw;
    f->setAttribute(Qt::WA_DeleteOnClose);
    Fenstervorbereitung v;
    v.titel = dok_text::kTitelUmwandeln;
    v.zusatz_oben = 0;
    v.daten_geaendert = true;  // "Abbrechen" refreshes the main window
    fenster_oeffnen(f, v, [f] {
        f->vorbereiten();
        return true;
    });
}

void visit_dokumente(const BesuchDokumente& b) {
    DokumenteAufruf a;
    a.art = DokumenteAufruf::Art::Scannen;
    a.kennung = b.kennung;
    a.mit_feldern = true;
    a.fachrichtung = b.fachrichtung;
    a.arzt = b.arzt;
    a.beschwerden = b.diagnose;
    a.datum = b.datum;
    const int fenster_vorher = fenster_offen;
    dokumente_fenster_oeffnen(a, true);
    // The entry window that opened it is still open in front of the main window.
    if (fenster_vorher) hauptfenster_zuruecktreten();
}

}  // namespace

void befehle_documents_einrichten() {
    befehl_registrieren(befehl_name::kDokumentescannen, [](QObject*) { Dokumentescannen2Click(); });
    befehl_registrieren(befehl_name::kDokumenteuebernehmen, [](QObject*) { Dokumentescannenbernehmen1Click(); });
    befehl_registrieren(befehl_name::kBmpNachJpg, [](QObject*) { BildervonBmpnachJpgkonvertieren1Click(); });
    DokumenteHaken h;
    h.zurueckkehren = &hauptfenster_zurueckkehren;
    h.erneuern = &hauptfenster_erneuern;
    dokumente_haken_setzen(std::move(h));
    besuch_dokumente_setzen(&visit_dokumente);
}
