#pragma once
// Messages about the active book that the windows of several areas show. Each variant keeps
// the blanks and line breaks of the window that shows it; the areas name them in their own
// text headers.

#include <QString>

#include "storage/dateiarten.h"

// A date that does not exist ("31.02.2024") or is only partly typed.
inline const QString kFalschesDatumMeldung = QStringLiteral(" Sie haben ein falsches Datum eingegeben. \n");

// The book holds no record yet.
inline const QString kNochKeineBuchdaten =
    QStringLiteral("   Noch keine Salvorantesdaten vorhanden. \n Bitte geben Sie Ihre Salvorantesdaten ein. ");
// The same with two blanks before the second line (the table commands).
inline const QString kNochKeineBuchdatenEingerueckt =
    QStringLiteral("   Noch keine Salvorantesdaten vorhanden. \n  Bitte geben Sie Ihre Salvorantesdaten ein. ");
// The first line alone, then a line of 40 blanks (the searches and print commands).
inline const QString kNochKeineBuchdatenLeerzeile =
    QStringLiteral("   Noch keine Salvorantesdaten vorhanden. \n") + QString(40, u' ');

// A second start of the main program on a data folder that a running one holds.
inline const QString kLaeuftSchon = QStringLiteral(
    "\n  Salvorantes läuft bereits mit dem Datenordner \"%1\".  \n"
    "  Zwei Programme auf denselben Daten könnten Einträge verlieren.  \n"
    "  Bitte arbeiten Sie in dem schon geöffneten Salvorantes weiter.  \n");

// The question before a record is deleted.
inline const QString kDatensatzLoeschenFrage = QStringLiteral("Wollen Sie diesen Datensatz wirklich löschen ??");

// A list or print with nothing to show.
inline const QString kKeineDatenVorhanden = QStringLiteral("Keine Daten vorhanden.");

// A list command with no row marked.
inline const QString kEintragMarkierenMeldung = QStringLiteral(" Bitte einen Eintrag markieren. ");

// A new book or series file without a name.
inline const QString kDateinameFehlt = QStringLiteral("Bitte geben Sie einen Dateinamen ein.  ");

// A picture file that cannot be read.
inline const QString kBildUnlesbarMeldung = QStringLiteral(" Das Bild kann nicht gelesen werden. ");

// The book holds no medication yet.
inline const QString kNochKeineMedikamentendaten =
    QStringLiteral("   Noch keine Medikamentendaten vorhanden. \n  Bitte geben Sie Ihre Medikamentendaten ein. ");

// The reset of the own field labels (visit entry, pain diary).
inline const QString kBeschriftungGrundeinstellungFrage = QStringLiteral(
    " Durch die Grundeinstellung werden eventuell von Ihnen\n"
    "   erstellte Eingabedeldbeschreibungstexte gelöscht.\n\n"
    "     Möchten Sie die Grundeinstellung vornehmen?\n");

// A write of the book's files that failed; the file is as it was.
inline const QString kLaborwerteNichtGespeichert =
    QStringLiteral("\n  Die Laborwerte konnten nicht gespeichert werden.  \n  Die Datei bleibt unverändert.  \n");
inline const QString kSatzNichtGeloescht =
    QStringLiteral("\n  Der Datensatz konnte nicht gelöscht werden.  \n  Die Datei bleibt unverändert.  \n");

// A book command while no book is active.
inline const QString kKeinAktivesBuch = QStringLiteral(
    "      Es ist kein aktives Salvorantesbuch vorhanden.          \n"
    "   Wählen Sie ein anderes Salvorantesbuch unter                             >Salvorantesbuch wechseln<                    \n"
    "   oder legen Sie ein neues Salvorantesbuch unter                     >Neues Salvorantesbuch anlegen< an.              \n"
    "                                                            ");

// The caption of an entry window after its record is stored.
inline const QString kDatensatzGespeichert = QStringLiteral("Datensatz erfolgreich gespeichert");

// The question before the sort of the book's file of kind `art` (".Sal", ".med" or ".lab"); it
// names the file with its ending in lower case.
inline QString sortier_frage(const Dateiart& art, const QString& buch) {
    const QString datei = &art == &dateiart::med   ? QStringLiteral("die aktive Medikamentendatei")
                          : &art == &dateiart::lab ? QStringLiteral("die aktiven Laborwerte")
                                                   : QStringLiteral("das aktive Salvorantesbuch");
    return QStringLiteral(" Möchten Sie ") + datei + QStringLiteral(" \n     \"") + buch +
           QString::fromLatin1(art.endung).toLower() +
           QStringLiteral("\" nach Datum sortieren? \nMachen Sie bitte zuvor eine Datensicherung.\n");
}

// The title of the password query of a protected book.
inline const QString kZugangskontrolleTitel = QStringLiteral("Salvorantes -Master Zugangskontrolle");
