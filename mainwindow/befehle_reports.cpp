#include "befehle_reports.h"

#include <QListWidget>

#include "befehle.h"
#include "platform/meldung.h"
#include "reports/berichte_haken.h"
#include "reports/berichte_texte.h"
#include "reports/seitenrahmen.h"
#include "reports/tform14.h"
#include "storage/buch.h"
#include "storage/globale.h"
#include "visits/tbtnrightdlg2.h"

namespace {

const QString kKeineBuchdaten = QStringLiteral("   Noch keine Salvorantesdaten vorhanden. \n") + QString(40, u' ');

// The chooser of a specialist (code 4) or doctor (code 3) printout.
void waehler_drucken(int code, int art) {
    druck_art = art;
    drucker_art = art;
    TBtnRightDlg2* waehler = TBtnRightDlg2::instanz();
    Fenstervorbereitung v;
    v.modal = false;
    fenster_oeffnen(waehler, v, [waehler, code] {
        buch_lesen();
        waehler->listen_laden();
        waehler->vorbereiten(code);
        if (waehler->gezeigte_liste()->count() > 0) return true;
        meldung(kKeineBuchdaten, MeldungArt::Information);
        return false;
    });
}

void Facharztdrucken1Click() { waehler_drucken(4, 2); }
void Arztdrucken1Click() { waehler_drucken(3, 3); }

}  // namespace

void druckfenster_allgemein_oeffnen() {
    auto* f = new TForm14;
    f->Drucken_allgemein();
    if (druck_anzahl > 0) return;  // the report has shown its window
    delete f;
    meldung(kKeineDatenVorhanden, MeldungArt::Information);
    hauptfenster_erneuern();
}

void druckfenster_facharzt_oeffnen() {
    auto* f = new TForm14;
    f->Drucken_Facharzt();
    f->zeigen();
}

void druckfenster_arzt_oeffnen() {
    auto* f = new TForm14;
    f->Drucken_arzt();
    f->zeigen();
}

void befehle_reports_einrichten() {
    befehl_registrieren(QStringLiteral("Facharztdrucken1Click"), [](QObject*) { Facharztdrucken1Click(); });
    befehl_registrieren(QStringLiteral("Arztdrucken1Click"), [](QObject*) { Arztdrucken1Click(); });

    BerichteHaken h;
    h.befehl = [](const QString& name) { return befehl_ausfuehren(name, nullptr); };
    h.erneuern = &hauptfenster_erneuern;
    berichte_haken_setzen(std::move(h));
}
