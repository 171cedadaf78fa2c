/*
 * Reads and rewrites the address file and turns its records into pick-list entries. Two addresses
 * count as the same when their upper-case key of name, first name and street agrees; saving and
 * changing both look for that key and put the new record at the end. A change or deletion by
 * position first compares the stored record with the one the caller saw and stops when they
 * differ. The two loaders read the records afresh and fill the choice-list registry, from which
 * the windows later take their lists.
 */
#include "costs_addresses/adressbuch.h"

#include <QStringList>
#include <cstring>

#include "costs_addresses/kosten_adressen_texte.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "storage/satz_datei.h"

namespace {

QByteArray roh(const TAdress_satz& s) { return QByteArray(reinterpret_cast<const char*>(&s), sizeof s); }

// Starts from a zeroed record and copies at most its size, so a short buffer leaves zeros at the
// end and a long one is cut instead of overrunning the record.
TAdress_satz aus_roh(const QByteArray& b) {
    TAdress_satz s{};
    std::memcpy(&s, b.constData(), std::min<qsizetype>(b.size(), sizeof s));
    return s;
}

QString schluessel_von(const TAdress_satz& s) { return adress_schluessel_form(adress_anzeige(s)); }

// All records as they lie in the file; nullopt when the file exists but cannot be read.
std::optional<QList<QByteArray>> roh_lesen() {
    SatzDatei d(adress_pfad(), sizeof(TAdress_satz));
    if (!d.existiert()) return QList<QByteArray>{};
    return d.alle_lesen();
}

// Whether the record at `nr` still is the one shown.
AdressAenderung pruefen(int nr, const TAdress_satz& gezeigt) {
    // Erledigt means here that the record still matches; nothing has been written yet. The callers
    // go on only with that value and return the other two unchanged.
    switch (SatzDatei(adress_pfad(), sizeof(TAdress_satz)).vergleichen(nr, &gezeigt)) {
        case SatzAenderung::Erledigt: return AdressAenderung::Erledigt;
        case SatzAenderung::Veraendert: return AdressAenderung::Veraendert;
        case SatzAenderung::Fehler: break;
    }
    return AdressAenderung::Fehler;
}

}  // namespace

QString adress_pfad() { return datei_pfad(adress_text::kDatei); }

namespace {
// Each field of the record with its text among the fields, in the record's order.
template <class Satz, class Felder, class Tun>
void feld_paare(Satz& s, Felder& f, Tun tun) {
    tun(s.anrede, f.anrede);
    tun(s.fachrichtung, f.fachrichtung);
    tun(s.vorname, f.vorname);
    tun(s.name, f.name);
    tun(s.strasse, f.strasse);
    tun(s.plz_ort, f.plz_ort);
    tun(s.telefon, f.telefon);
    tun(s.fax, f.fax);
    tun(s.mobil, f.mobil);
    tun(s.email, f.email);
    tun(s.internet, f.internet);
    tun(s.bemerkung, f.bemerkung);
}
}  // namespace

TAdress_satz adress_satz_bauen(const AdressFelder& f) {
    // The braces zero the whole record first, so bytes that no field sets do not carry chance
    // memory into the file.
    TAdress_satz s{};
    feld_paare(s, f, [](auto& feld, const QString& text) { feld.set(text); });
    return s;
}

AdressFelder adress_felder(const TAdress_satz& s) {
    AdressFelder f;
    feld_paare(s, f, [](const auto& feld, QString& text) { text = feld.get(); });
    return f;
}

QString adress_anzeige(const TAdress_satz& s) {
    return s.name.get() + QStringLiteral(", ") + s.vorname.get() + QStringLiteral(", ") + s.strasse.get();
}

QString adress_schluessel_form(const QString& anzeige) {
    // "Muster , Eva,  Ring 3" splits into "Muster ", "Eva" and " Ring 3" and becomes "MUSTER, EVA,
    // RING 3". Empty parts are kept, so a missing first name still holds its place between the two
    // separators.
    QStringList teile = anzeige.split(QStringLiteral(", "));
    for (QString& t : teile) t = t.trimmed().toUpper();
    return teile.join(QStringLiteral(", "));
}

QString adress_schluessel(const QString& name, const QString& vorname, const QString& strasse) {
    // Built through the record, so a key compares the texts as they would be stored.
    TAdress_satz s{};
    s.name.set(name);
    s.vorname.set(vorname);
    s.strasse.set(strasse);
    return schluessel_von(s);
}

std::vector<TAdress_satz> adressen_lesen() { return TypDatei<TAdress_satz>(adress_pfad()).alle(); }

int adressen_anzahl() { return SatzDatei(adress_pfad(), sizeof(TAdress_satz)).anzahl(); }

// The key is compared as it stands, so the caller must pass one already in comparison form, as
// adress_schluessel returns it. Returning true from the callback goes on to the next record; false
// ends the pass at the first hit.
int adresse_pruefen(const QString& schluessel) {
    int gefunden = 0;
    SatzDatei(adress_pfad(), sizeof(TAdress_satz)).durchlaufen([&](int n, const char* p) {
        TAdress_satz s;
        std::memcpy(&s, p, sizeof s);
        if (schluessel_von(s) != schluessel) return true;
        gefunden = n;
        return false;
    });
    return gefunden;
}

bool adresse_speichern(const TAdress_satz& neu) {
    SatzDatei d(adress_pfad(), sizeof(TAdress_satz));
    const int treffer = adresse_pruefen(schluessel_von(neu));
    if (treffer == 0) return d.anhaengen(&neu);
    // The number of records stays the same. With 5 records and a hit at 2 the call is versetzen(2,
    // 4, &neu), 4 being the records left once the old one is out.
    return d.versetzen(treffer, d.anzahl() - 1, &neu);
}

AdressAenderung adresse_aendern(int nr, const TAdress_satz& gezeigt, const TAdress_satz& neu) {
    if (const AdressAenderung stand = pruefen(nr, gezeigt); stand != AdressAenderung::Erledigt) return stand;
    const auto saetze = roh_lesen();
    // The check and this read open the file separately, so the position is tested again against
    // what was really read.
    if (!saetze || nr > saetze->size()) return AdressAenderung::Fehler;
    const QString schluessel = schluessel_von(neu);
    QList<QByteArray> neu_liste;
    bool anderer_ersetzt = false;
    for (int i = 0; i < saetze->size(); ++i) {
        // `nr` counts from 1, the list from 0. With records A, B, C, D, changing B so that it gets
        // D's key leaves A, C and the new record: B is skipped here, D by the key test below, and
        // the new one goes to the end.
        if (i == nr - 1) continue;
        // The first other address with the new key is the one the entry's rule replaces.
        if (!anderer_ersetzt && schluessel_von(aus_roh((*saetze)[i])) == schluessel) {
            anderer_ersetzt = true;
            continue;
        }
        // Passed on as raw bytes, not rebuilt from texts, so untouched records do not change.
        neu_liste << (*saetze)[i];
    }
    neu_liste << roh(neu);
    SatzDatei d(adress_pfad(), sizeof(TAdress_satz));
    return d.ersetzen(neu_liste) ? AdressAenderung::Erledigt : AdressAenderung::Fehler;
}

AdressAenderung adresse_sofortloeschen(int nr, const TAdress_satz& gezeigt) {
    if (const AdressAenderung stand = pruefen(nr, gezeigt); stand != AdressAenderung::Erledigt) return stand;
    SatzDatei d(adress_pfad(), sizeof(TAdress_satz));
    return d.loeschen(nr) ? AdressAenderung::Erledigt : AdressAenderung::Fehler;
}

bool arzt_eintrag_hinzufuegen(const QString& liste, const QString& name, const QString& vorname) {
    if (auswahl::finden(liste, name) >= 0) return false;
    return auswahl::hinzufuegen(liste, name + QStringLiteral(", ") + vorname);
}

namespace {

// "Anrede Name" into a co-payment list; when that entry is there already, the bare name (once).
void zuzahlung_eintrag(const QString& liste, const TAdress_satz& s) {
    // Two records that both give "Dr. Muster" put in "Dr. Muster" for the first and the bare
    // "Muster" for the second.
    const QString eintrag = s.anrede.get() + u' ' + s.name.get();
    if (auswahl::finden(liste, eintrag) >= 0) auswahl::hinzufuegen(liste, s.name.get());
    else auswahl::hinzufuegen(liste, eintrag);
}

}  // namespace

void adresse_laden_eingabe() {
    using namespace adress_listen;
    // The entry lists 2 to 6 are left alone because adresse_laden_editor fills them by copying.
    // kTermin is not emptied either; the loop only adds to it.
    auswahl::leeren({eingabe(1), eingabe(7), kZuzahlung, kZuzahlungEditor});
    auswahl::sortiert_setzen(eingabe(1));
    for (const TAdress_satz& s : adressen_lesen()) {
        if (auswahl::nicht_leer_blank(s.anrede.get())) auswahl::hinzufuegen(eingabe(1), s.anrede.get());
        // A record without a name still gives its salutation above, but no entry in the lists that
        // show names.
        if (!auswahl::nicht_leer_blank(s.name.get())) continue;
        auswahl::hinzufuegen(eingabe(7), adress_anzeige(s));
        zuzahlung_eintrag(kZuzahlung, s);
        zuzahlung_eintrag(kZuzahlungEditor, s);
        arzt_eintrag_hinzufuegen(kTermin, s.name.get(), s.vorname.get());
    }
}

void adresse_laden_editor() {
    using namespace adress_listen;
    QStringList eigene;
    for (int n = 1; n <= 6; ++n) eigene << editor(n);
    auswahl::leeren(eigene);
    auswahl::sortiert_setzen(editor(1));
    auswahl::sortiert_setzen(editor(2));
    const bool vorhanden = SatzDatei(adress_pfad(), sizeof(TAdress_satz)).existiert();
    for (const TAdress_satz& s : adressen_lesen()) {
        // The order must match the list numbers: werte[n - 1] goes into editor list n and later
        // into entry list n.
        const QString werte[6] = {s.anrede.get(), s.fachrichtung.get(), s.vorname.get(),
                                  s.name.get(),   s.strasse.get(),      s.plz_ort.get()};
        for (int n = 1; n <= 6; ++n)
            if (auswahl::nicht_leer_blank(werte[n - 1])) auswahl::hinzufuegen(editor(n), werte[n - 1]);
        if (auswahl::nicht_leer_blank(s.fachrichtung.get())) {
            auswahl::hinzufuegen(kBesuchFachrichtung, s.fachrichtung.get());
            auswahl::hinzufuegen(kEditorFachrichtung, s.fachrichtung.get());
        }
        if (!auswahl::nicht_leer_blank(s.name.get())) continue;
        for (const QString& l : {kBesuchArzt, kEditorArzt, kEditorKlinik, kAufenthaltKlinik})
            arzt_eintrag_hinzufuegen(l, s.name.get(), s.vorname.get());
    }
    // Without the file the editor lists have just been emptied, and copying them would wipe what
    // the entry window's lists hold.
    if (vorhanden)
        for (int n = 1; n <= 6; ++n) auswahl::kopieren(editor(n), eingabe(n));
}
