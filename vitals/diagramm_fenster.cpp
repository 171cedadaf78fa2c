/*
 * Builds the chart window, fills it with one chart and carries out its buttons. A chart routine
 * turns the shared period request and the record globals into a PeriodenDiagramm;
 * zeigen_oder_melden then either draws and shows it or reports that there is nothing to draw.
 * ansicht_setzen has to come before the chart routine, because the view is applied while drawing.
 * Printer, PDF and picture output all start from seitenliste(), which paints the chart anew at
 * page size. The buttons that close the window set beendet_ first, so that closeEvent doesn't
 * repeat the return to the main window.
 */
#include "vitals/diagramm_fenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <QPushButton>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "platform/befehl_namen.h"
#include "platform/gui/anordnung.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/hilfe.h"
#include "platform/gui/tdiagramm.h"
#include "platform/meldung.h"
#include "reports/berichte_texte.h"
#include "reports/druckausgabe.h"
#include "reports/seitenliste.h"
#include "storage/auswahl_namen.h"
#include "storage/auswahllisten.h"
#include "storage/dateiarten.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"
#include "storage/medlab.h"
#include "vitals/diagramm_auftrag.h"
#include "vitals/vitals_diagramme.h"
#include "vitals/vitals_haken.h"
#include "vitals/vitals_texte.h"

TForm17::TForm17(QWidget* parent) : TFenster(parent) {
    setObjectName(QStringLiteral("Form17"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    tasten_navigation_setzen(false);
    auto* haupt = randlose_spalte(this);
    Chart1 = new TDiagramm(this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    haupt->addWidget(Chart1, 1);
    // The button bar has to exist before the two calls below, which attach the print menu and the
    // signals to its buttons.
    haupt->addWidget(knopfleiste_bauen());
    druckmenue_bauen();
    verbindungen();
    beim_zeigen_zentrieren(false);
    arbeitsflaeche_fuellen();
}

QFrame* TForm17::knopfleiste_bauen() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    Panel1->setAutoFillBackground(true);
    auto* leiste = new QHBoxLayout(Panel1);
    leiste->setContentsMargins(8, 6, 8, 6);
    leiste->setSpacing(5);
    Button1 = leisten_knopf(Panel1, 1, QStringLiteral("Diagramm drucken >>"));
    Button2 = leisten_knopf(Panel1, 2, QStringLiteral("Neues Diagramm ?"));
    Button3 = leisten_knopf(Panel1, 3, QStringLiteral("Beenden"));
    Button4 = leisten_knopf(Panel1, 4, QStringLiteral("Hilfe"));
    Button5 = leisten_knopf(Panel1, 5, QStringLiteral("Einstellungen"));
    // Equal stretches at both ends keep the buttons centred at any window width.
    leiste->addStretch(1);
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5}) leiste->addWidget(b);
    leiste->addStretch(1);
    return Panel1;
}

// Printing offers the printer and a PDF file.
void TForm17::druckmenue_bauen() {
    // setMenu doesn't take ownership, so the button is made the menu's parent and deletes it with
    // itself.
    auto* menue = new QMenu(Button1);
    menue->setObjectName(QStringLiteral("DruckMenue"));
    QAction* drucken = menue->addAction(QStringLiteral("Auf dem Drucker ausgeben"));
    QAction* pdf = menue->addAction(QStringLiteral("Als PDF-Datei speichern ..."));
    drucken->setObjectName(QStringLiteral("DruckerAktion"));
    pdf->setObjectName(QStringLiteral("PdfAktion"));
    // With a menu set, a click opens the menu; that is why verbindungen() leaves out Button1 and
    // the two actions start the output.
    Button1->setMenu(menue);
    connect(drucken, &QAction::triggered, this, &TForm17::Button1Click);
    connect(pdf, &QAction::triggered, this, &TForm17::pdf_schreiben_klick);
}

void TForm17::verbindungen() {
    connect(Button2, &QPushButton::clicked, this, &TForm17::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm17::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm17::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm17::Button5Click);
}

const Diagramm& TForm17::diagramm() const { return Chart1->beschreibung(); }

// Draws and shows the chart when p.treffer is at least 1 and returns true. Otherwise it shows the
// text `leer`, brings the main window back and returns false; the window then stays hidden and the
// caller has to release it.
bool TForm17::zeigen_oder_melden(const PeriodenDiagramm& p, const QString& leer) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Diagramm d = p.diagramm;
    // Any value other than 0 or 1, such as the initial -1, keeps the view the chart was built
    // with.
    if (ansicht_ == 0) d.drei_d = true;
    if (ansicht_ == 1) d.drei_d = false;
    treffer_anzahl = p.treffer;
    datensatz_nr = 0;
    if (p.treffer > 0) Chart1->zeichnen(d);
    // The cursor is restored before the message, so that the user doesn't answer it under a wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (p.treffer < 1) {
        meldung(leer, MeldungArt::Information);
        vitals_zurueckkehren();
        return false;
    }
    show();
    raise();
    activateWindow();
    return true;
}

namespace {
QString pfad_von(Reihenart art) { return reihen_pfad(art); }
}  // namespace

// The series routines follow one pattern: the same Reihenart selects the file and the text for an
// empty period, so both must be changed together. The period is read from the shared request at
// the moment of the call, so the request has to be complete by then.
bool TForm17::Diagramm_Blutdruck() {
    return zeigen_oder_melden(
        blutdruck_perioden_diagramm(pfad_von(Reihenart::Blutdruck), diagramm_zeitraum_jetzt(), stamm_satz, farb_satz),
        perioden_leer_text(Reihenart::Blutdruck));
}

bool TForm17::Diagramm_Blutzucker() {
    return zeigen_oder_melden(
        blutzucker_perioden_diagramm(pfad_von(Reihenart::Blutzucker), diagramm_zeitraum_jetzt(), stamm_satz, farb_satz),
        perioden_leer_text(Reihenart::Blutzucker));
}

bool TForm17::Diagramm_Gewicht() {
    return zeigen_oder_melden(
        gewicht_perioden_diagramm(pfad_von(Reihenart::Gewicht), diagramm_zeitraum_jetzt(), stamm_satz, farb_satz),
        perioden_leer_text(Reihenart::Gewicht));
}

bool TForm17::Diagramm_Temperatur() {
    return zeigen_oder_melden(temperatur_perioden_diagramm(pfad_von(Reihenart::Temperatur), diagramm_zeitraum_jetzt(),
                                                           stamm_satz, farb_satz),
                              perioden_leer_text(Reihenart::Temperatur));
}

bool TForm17::Diagramm_PEF_Werte() {
    return zeigen_oder_melden(
        pef_perioden_diagramm(pfad_von(Reihenart::Pef), diagramm_zeitraum_jetzt(), stamm_satz, farb_satz),
        perioden_leer_text(Reihenart::Pef));
}

bool TForm17::Diagramm_arzt() {
    // Index 2 is the third field caption, the one the chart choice shows for the doctors; a blank
    // caption falls back to the standard wording.
    QString label = daten_menue_satz.beschriftung[2].get();
    if (label.trimmed().isEmpty()) label = QStringLiteral("Behandelnder Arzt");
    return zeigen_oder_melden(arzt_diagramm(buch_datei(endung::kSal), diagramm_art == 2, label,
                                            diagramm_zeitraum_jetzt(), stamm_satz, farb_satz),
                              kKeineDatenZeitraum);
}

bool TForm17::Diagramm_medikament() {
    med_lesen();
    QStringList namen = auswahl::eintraege(auswahl::liste(auswahl::kForm1, 3));
    // Drops empty entries and those of exactly one space; longer runs of spaces would stay.
    namen.removeIf([](const QString& n) { return n.isEmpty() || n == QStringLiteral(" "); });
    // Names that differ just in case compare as equal, and the stable sort leaves them in list
    // order: "salbe" before "Salbe" stays that way.
    std::stable_sort(namen.begin(), namen.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return zeigen_oder_melden(medikamenten_diagramm(buch_datei(endung::kMed), namen,
                                                    diagramm_zeitraum_jetzt(), stamm_satz, farb_satz),
                              kKeineDatenZeitraum);
}

// Records the chart into a QPicture and places that on a single page. Recording and placing use
// the same rectangle, so the drawing is neither scaled nor shifted.
Seitenliste TForm17::seitenliste() {
    Seitenliste liste;
    liste.ausrichtung_setzen(QPageLayout::Landscape);
    SeitenCanvas* c = liste.seite_beginnen();
    QPicture zeichnung;
    QPainter p(&zeichnung);
    Chart1->malen(p, QRectF(0, 0, c->seiten_breite(), c->seiten_hoehe()));
    // The painter must be ended before the picture is used, since the recording is complete only
    // then.
    p.end();
    c->zeichnung(0, 0, c->seiten_breite(), c->seiten_hoehe(), zeichnung);
    liste.seite_beenden();
    return liste;
}

// Renders page 0 enlarged by `faktor`: a page 1000 units wide becomes 2000 pixels wide with the
// default of 2.
QImage TForm17::seitenbild(int faktor) {
    const Seitenliste liste = seitenliste();
    const Seite& seite = liste.seite(0);
    QImage bild(seite.breite * faktor, seite.hoehe * faktor, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the paper is painted first.
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    seite_zeichnen(p, seite, QRectF(0, 0, bild.width(), bild.height()), bild.logicalDpiY());
    p.end();
    return bild;
}

void TForm17::Button1Click() {
    // Without a printer the page isn't laid out at all.
    if (!drucker_vorhanden()) {
        meldung(vitals_text::kDiagrammKeinDrucker, MeldungArt::Information);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString fehler;
    const bool ok = seiten_drucken(seitenliste(), &fehler);
    QApplication::restoreOverrideCursor();
    if (!ok) meldung(fehler, MeldungArt::Fehler);
}

void TForm17::pdf_schreiben_klick() {
    QString ziel = datei_speichern_dialog(QStringLiteral("Diagramm als PDF-Datei speichern"), daten_pfad,
                                          QStringLiteral("PDF-Dateien (*.pdf)|*.PDF"), this);
    // A blank name, as after cancelling, ends the command without a message.
    if (ziel.trimmed().isEmpty()) return;
    // The ending is added unless present in any case: "Puls" becomes "Puls.pdf", "Puls.PDF" stays,
    // "Puls.txt" becomes "Puls.txt.pdf".
    if (!ziel.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) ziel += QStringLiteral(".pdf");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString fehler;
    const bool ok = pdf_schreiben(ziel, seitenliste(), &fehler, windowTitle());
    QApplication::restoreOverrideCursor();
    if (!ok) meldung(fehler, MeldungArt::Fehler);
}

void TForm17::Button2Click() {
    // Must precede close(), which calls closeEvent at once; otherwise the main window would be
    // refreshed before the next choice opens.
    beendet_ = true;
    close();
    deleteLater();
    // deleteLater() waits for the event loop, so this object still exists here. Origin 2 leads
    // back to the other book's chart choice, any other value to this one's.
    vitals_befehl(diagramm_herkunft == 2 ? QString(befehl_name::kDiagrammZuzahlungsbuch)
                                          : QString(befehl_name::kDiagrammSalvorantesbuch));
}

void TForm17::Button3Click() {
    beendet_ = true;
    close();
    deleteLater();
    vitals_erneuern();
}

void TForm17::Button4Click() {
    // An origin other than 1 or 2 shows no help.
    if (diagramm_herkunft == 1) hilfe_zeigen(2500);
    else if (diagramm_herkunft == 2) hilfe_zeigen(2520);
}

void TForm17::Button5Click() {
    // Closes the chart and refreshes the main window first, then starts the settings command.
    Button3Click();
    vitals_befehl(befehl_name::kDiagrammEinstellungen);
}

void TForm17::closeEvent(QCloseEvent* e) {
    // The title-bar close does what "Beenden" does.
    if (!beendet_) {
        beendet_ = true;
        deleteLater();
        vitals_erneuern();
    }
    TFenster::closeEvent(e);
}

TForm17* diagrammfenster_neu() {
    // The window has no parent: once shown it deletes itself on closing, but a window whose chart
    // routine returned false is left to the caller.
    auto* f = new TForm17;
    fenster_faerben(f);
    return f;
}
