/*
 * Provides the design and default labels and carries renamed visit labels into the table and print
 * layouts. Both layouts are handled alike: read into a global record, changed there, and written
 * back only if the read succeeded. A failure in the table layout is reported but does not keep the
 * print layout from being updated, and the result is true only when both went through.
 */
#include "visits/beschriftung.h"

#include "platform/meldung.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "visits/spalten_layout.h"

const char* const kAufenthaltEntwurf[23] = {
    "",
    "Name Klinik/Reha",
    "Patient",
    "Eingewiesen von",
    "Diagnose",
    "Chefarzt",
    "Stationsarzt",
    "Behandelnder Arzt",
    "Station",
    "Zimmer Nr.",
    "Behandlung",
    "Art der Behandlung",
    "Wirksamkeit der Behandlung",
    "Wer behandelte Sie?",
    "Erhaltene Hilfsmittel",
    "Bemerkung",
    "Weitergehende Behandlung ",
    "Aufenthalt vom",
    "bis ",
    "Datum",
    "Datensatz Kennung   ",
    "Behandlung Nr.",
    "1",
};

const QStringList& daten_editor_grundwerte() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference. Entry 0 belongs to label slot 2, entry 11 to slot 13.
    static const QStringList werte{
        QStringLiteral("Ärztliche Fachrichtung"), QStringLiteral("Behandelnder Arzt"), QStringLiteral("Diagnose"),
        QStringLiteral("Was wurde gemacht ?"), QStringLiteral("Überwiesen zum Facharzt"),
        QStringLiteral("Diagnoseschlüssel"), QStringLiteral("Sonstiges 1"), QStringLiteral("Sonstiges 2"),
        QStringLiteral("Datum der behandlung"), QStringLiteral("Kosten für den Arztbesuch"),
        QStringLiteral("Kosten für Medikamente"), QStringLiteral("Kennung"),
    };
    return werte;
}

void layout_koepfe_uebernehmen(TSpalten_satz& layout, const QStringList& alt, const QStringList& neu) {
    // Every column that showed a renamed field shows it under its new label; the headers are
    // compared as stored, all against the layout as it was (so two labels may swap).
    const TSpalten_satz vorher = layout;
    // The old copy is what makes a swap work: with "A","B" renamed to "B","A", row 0 turns header
    // A into B, and row 1 still finds A in the copy, so it does not turn that header back.
    for (int r = 0; r < 12 && r < neu.size(); ++r) {
        if (alt.value(r) == neu[r]) continue;
        // The old label passes through the same 30-character field as the headers. A 35-character
        // label is thus compared by its first 30, which is what the header holds.
        ShortString<30> alter_kopf;
        alter_kopf.set(alt.value(r));
        // An empty old label would match every column without a header and give them all the new
        // text.
        if (alter_kopf.len() == 0) continue;
        for (int c = 0; c < TSpalten_satz::kSpalten; ++c)
            if (vorher.ueberschrift[c].bytes() == alter_kopf.bytes()) layout.ueberschrift[c].set(neu[r]);
        if (vorher.sortier_ueberschrift.bytes() == alter_kopf.bytes()) layout.sortier_ueberschrift.set(neu[r]);
    }
}

void druck_bezeichnungen_setzen(TDruck_layout_satz& layout, const QStringList& neu) {
    // value(j) yields an empty text past the end of the list, so a short list clears the remaining
    // labels.
    for (int j = 0; j < TDruck_layout_satz::kZeilen; ++j) layout.bezeichnung[j].set(neu.value(j));
}

bool beschriftungen_in_layouts_uebernehmen(const QStringList& alt, const QStringList& neu) {
    bool ok = true;
    // The table layout calls take no file name, so the file is chosen here before reading and
    // stays chosen for the save.
    layout_datei = kLayoutBearbeiten;
    bool tabelle_ok = allge_lesen();
    if (tabelle_ok) {
        layout_koepfe_uebernehmen(spalten_satz, alt, neu);
        // The save result replaces the read result, so one check below reports either failure.
        tabelle_ok = allge_speichern();
    }
    if (!tabelle_ok) {
        einstellung_speicherfehler(kLayoutBearbeiten);
        ok = false;
    }

    // The general print layout: read (created when missing), the twelve labels set, written.
    LayoutStatus druck = allge_druck_lesen();
    if (druck) {
        druck_bezeichnungen_setzen(druck_layout_satz, neu);
        druck = allge_druck_speichern();
    }
    if (!druck) {
        meldung(druck.fehler, MeldungArt::Fehler);
        ok = false;
    }
    return ok;
}
