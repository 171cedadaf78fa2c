/*
 * Loads, creates and saves the column layouts of the printed reports, where each layout is one raw
 * record in its own file. A read fills a local record and copies it to the global one on success;
 * a missing file leads to the matching create routine, which puts defaults built from the label
 * lists into memory and then writes them. Every write ends in schreiben, which renumbers the rows
 * and replaces the file. Four printouts share druck_layout_satz, so a caller reads the layout of
 * its printout before using or saving it.
 */
#include "druck_layout.h"

#include <cstring>
#include <vector>

#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

TDruck_layout_satz druck_layout_satz{};
TDruck_layout_m_satz medi_druck_satz{};
TDruck_layout_m_satz labo_druck_satz{};

namespace {

// The two arrays run in step: row j has its label number and its print position at the same index.
struct Grundlayout {
    int label[TDruck_layout_satz::kZeilen];  // offered label k (1-based) of row j; 0 none
    // Print position of row j; a row without a label has 0 here as well.
    int pos[TDruck_layout_satz::kZeilen];
};

const Grundlayout& grundlayout(Ausdruck a) {
    static const Grundlayout allgemein{{1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0},
                                       {5, 110, 240, 380, 560, 750, 0, 0, 0, 0, 0, 0}};
    // Row 7 has no column of its own.
    static const Grundlayout arzt{{1, 2, 3, 4, 5, 6, 0, 8, 9, 0, 0, 0},
                                  {6, 80, 150, 260, 400, 600, 0, 680, 750, 0, 0, 0}};
    // The same eight positions as the doctor layout but without its gap: labels 7 and 8 stand at
    // 680 and 750, where the doctor layout has labels 8 and 9.
    static const Grundlayout facharzt{{1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0},
                                      {6, 80, 150, 260, 400, 600, 680, 750, 0, 0, 0, 0}};
    // These positions end at 83 while the other tables reach 750, so values cannot be carried over
    // from one to the other.
    static const Grundlayout krankenhaus{{1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0},
                                         {8, 22, 38, 54, 70, 83, 0, 0, 0, 0, 0, 0}};
    switch (a) {
        case Ausdruck::Arzt: return arzt;
        case Ausdruck::Facharzt: return facharzt;
        case Ausdruck::KrankenhausReha: return krankenhaus;
        case Ausdruck::Allgemein: break;
    }
    return allgemein;
}

// Rows are numbered from 1 as text, so row 0 gets "1". A template because both record types have
// their own kZeilen.
template <class T>
void zeilennummern_setzen(T& satz) {
    for (int j = 0; j < T::kZeilen; ++j) satz.zeilen_nr[j].set(QString::number(j + 1));
}

QString lesefehler_text(const QString& name) {
    return QStringLiteral("\n  Die Datei \"%1\" konnte nicht gelesen werden.  \n").arg(name);
}

// Reads the first record; a short file zero-fills the rest. Memory changes only on success.
template <class T>
LayoutStatus lesen(const QString& name, T& satz, LayoutStatus (*anlegen)()) {
    T neu{};
    switch (ersten_satz_lesen(datei_pfad(name), &neu, static_cast<int>(sizeof(T)))) {
        case SatzLesen::Gelesen: satz = neu; return {};
        // The create routine's status is passed on: it can be a failure although the defaults are
        // already in memory.
        case SatzLesen::Fehlt: return anlegen();
        // A file that exists but cannot be read is not replaced by defaults, so the user's layout
        // stays on disk.
        case SatzLesen::Fehler: break;
    }
    return {false, lesefehler_text(name)};
}

// Takes the record by non-const reference because the row numbers are set in the caller's record
// too. After a failed write, memory keeps the new content.
template <class T>
LayoutStatus schreiben(const QString& name, T& satz) {
    zeilennummern_setzen(satz);
    if (einzigen_satz_schreiben(datei_pfad(name), &satz, static_cast<int>(sizeof(T)))) return {};
    return {false, einstellung_speicherfehler_text(name)};
}

// The lists may differ in length; each fills rows up to its own end or kZeilen, and the remaining
// rows stay empty or 0.
TDruck_layout_m_satz m_grundwerte(const QStringList& namen, const QStringList& zeilen, const std::vector<int>& pos) {
    TDruck_layout_m_satz s{};
    zeilennummern_setzen(s);
    for (int j = 0; j < namen.size() && j < TDruck_layout_m_satz::kZeilen; ++j) s.vorgabe[j].set(namen[j]);
    for (int j = 0; j < zeilen.size() && j < TDruck_layout_m_satz::kZeilen; ++j) s.bezeichnung[j].set(zeilen[j]);
    for (std::size_t j = 0; j < pos.size() && j < TDruck_layout_m_satz::kZeilen; ++j) s.druck_pos[j] = pos[j];
    return s;
}

}  // namespace

QString druck_layout_datei(Ausdruck a) {
    switch (a) {
        case Ausdruck::Arzt: return kArztDruckDatei;
        case Ausdruck::Facharzt: return kFacharztDruckDatei;
        case Ausdruck::KrankenhausReha: return kKrankenhausDruckDatei;
        case Ausdruck::Allgemein: break;
    }
    return kAllgemeinDruckDatei;
}

// Entry k of the offer (from 1) is label slot k + 1, because slot 1 is left out. The label numbers
// in Grundlayout count in this list, so another start slot would shift every default column.
QStringList druck_layout_angebot(Ausdruck a) {
    QStringList r;
    if (a == Ausdruck::KrankenhausReha) {
        for (int slot = 2; slot <= 17; ++slot) r << kor_menue_satz.beschriftung[slot - 1].get();
    } else {
        for (int slot = 2; slot <= 13; ++slot) r << daten_menue_satz.beschriftung[slot - 1].get();
    }
    return r;
}

const QStringList& medi_druck_namen() {
    static const QStringList namen{
        QStringLiteral("Fachrichtung"),   QStringLiteral("Arzt"),          QStringLiteral("Patient"),
        QStringLiteral("Datum"),          QStringLiteral("Diagnose"),      QStringLiteral("Medikament"),
        QStringLiteral("Anwenden am"),    QStringLiteral("Dosierung"),     QStringLiteral("Wirksamkeit"),
        QStringLiteral("Nebenwirkungen"), QStringLiteral("Wirkstoff"),     QStringLiteral("Inhalt"),
        QStringLiteral("PZN-Nr."),        QStringLiteral("Verschreibung"), QStringLiteral("Haltbarkeit"),
    };
    return namen;
}

const QStringList& labo_druck_namen() {
    static const QStringList namen{
        QStringLiteral("Datum"),
        QStringLiteral("Patient"),
        QStringLiteral("Bezeichnung"),
        QStringLiteral("Wert"),
        QStringLiteral("Referenz"),
        QStringLiteral("Arzt"),
        QStringLiteral("Fachrichtung"),
        QStringLiteral("Diagnose"),
        QString(),
        QString(),
    };
    return namen;
}

TDruck_layout_satz druck_layout_grundwerte(Ausdruck a) {
    const QStringList angebot = druck_layout_angebot(a);
    const Grundlayout& g = grundlayout(a);
    TDruck_layout_satz s{};
    zeilennummern_setzen(s);
    for (int j = 0; j < TDruck_layout_satz::kZeilen; ++j) {
        // value() gives an empty string past the end of the offer, so a short offer needs no check
        // of its own.
        s.vorgabe[j].set(angebot.value(j));
        s.druck_pos[j] = g.pos[j];
        // In the doctor layout row 6 has label 0 and stays blank, while row 7 has label 8, which
        // is entry 7 of the offer and thus slot 9.
        if (g.label[j] > 0) s.bezeichnung[j].set(angebot.value(g.label[j] - 1));
    }
    s.druckrichtung = 0;
    // The enum's number goes into the file, so the values of Ausdruck must not be renumbered.
    s.ausdruck_art = static_cast<int>(a);
    return s;
}

TDruck_layout_m_satz medi_druck_grundwerte() {
    // Fifteen names but eight positions: "Dosierung" is the last with a place (720), and the rows
    // from "Wirksamkeit" on keep position 0.
    return m_grundwerte(medi_druck_namen(), medi_druck_namen(), {8, 80, 190, 330, 420, 550, 630, 720});
}

TDruck_layout_m_satz labo_druck_grundwerte() {
    return m_grundwerte(labo_druck_namen(), labo_druck_namen(), {2, 80, 190, 320, 420, 520, 620, 720});
}

LayoutStatus druck_layout_anlegen(Ausdruck a) {
    // The labels are read again: a layout is made from what the label files hold now. A label
    // file that cannot be read leaves the labels in memory, which the layout then takes.
    if (a == Ausdruck::KrankenhausReha)
        (void)kor_menue_lesen();
    else
        (void)daten_menue_lesen();
    // The labels must have been read by now, since the defaults take them from the label records
    // in memory.
    druck_layout_satz = druck_layout_grundwerte(a);
    return schreiben(druck_layout_datei(a), druck_layout_satz);
}

// Does the same as lesen, which cannot be used here because its create routine takes no argument
// and this one needs the printout.
LayoutStatus druck_layout_lesen(Ausdruck a) {
    TDruck_layout_satz neu{};
    const QString name = druck_layout_datei(a);
    switch (ersten_satz_lesen(datei_pfad(name), &neu, static_cast<int>(sizeof neu))) {
        case SatzLesen::Gelesen: druck_layout_satz = neu; return {};
        case SatzLesen::Fehlt: return druck_layout_anlegen(a);
        case SatzLesen::Fehler: break;
    }
    return {false, lesefehler_text(name)};
}

// Writes whatever layout is in memory to the file of `a`; it must be the one last read or created
// for `a`.
LayoutStatus druck_layout_speichern(Ausdruck a) {
    std::memset(druck_layout_satz.fueller_828, 0, sizeof druck_layout_satz.fueller_828);
    return schreiben(druck_layout_datei(a), druck_layout_satz);
}

LayoutStatus medi_druck_anlegen() {
    medi_druck_satz = medi_druck_grundwerte();
    return schreiben(kMediDruckDatei, medi_druck_satz);
}
LayoutStatus medi_druck_lesen() { return lesen(kMediDruckDatei, medi_druck_satz, &medi_druck_anlegen); }
LayoutStatus medi_druck_speichern() {
    // A read brings in the reserved bytes as the file held them, so they are zeroed before each
    // save.
    std::memset(medi_druck_satz.fueller_45, 0, sizeof medi_druck_satz.fueller_45);
    std::memset(medi_druck_satz.fueller_573, 0, sizeof medi_druck_satz.fueller_573);
    return schreiben(kMediDruckDatei, medi_druck_satz);
}

LayoutStatus labo_druck_anlegen() {
    labo_druck_satz = labo_druck_grundwerte();
    return schreiben(kLaborDruckDatei, labo_druck_satz);
}
LayoutStatus labo_druck_lesen() { return lesen(kLaborDruckDatei, labo_druck_satz, &labo_druck_anlegen); }
// All rows of the record get a number in schreiben, including those beyond kLaborZeilen.
LayoutStatus labo_druck_speichern() {
    std::memset(labo_druck_satz.fueller_45, 0, sizeof labo_druck_satz.fueller_45);
    std::memset(labo_druck_satz.fueller_573, 0, sizeof labo_druck_satz.fueller_573);
    return schreiben(kLaborDruckDatei, labo_druck_satz);
}
