/*
 * Lets the user choose colours, fonts and a widget style and previews them on sample tables and a
 * sample chart. The constructor builds and connects the widgets once; vorbereiten() then loads the
 * current values. The window edits the global farb_satz directly: a table maps button numbers to
 * fields, farbknopf() asks for the colour, writes the field and redraws the sample concerned.
 * Radio buttons swap the preview and its button page through seite_zeigen(), and a font panel can
 * take the place of the button pages. While fuellt_ is set, handlers that test it ignore changes
 * made by the code itself. Colours reach the disk through Button18Click() or an alternate-row
 * switch, the style through Style_ButtonClick().
 */
#include "settings/tfarbe.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "appearance/farben.h"
#include "appearance/fensterfarben.h"
#include "appearance/stilmanager.h"
#include "appearance/tabellenstil.h"
#include "appearance/tcolorbutton.h"
#include "settings/gestaltung.h"
#include "platform/gui/bilddatei.h"
#include "platform/gui/dialoge.h"
#include "platform/gui/lesbar.h"
#include "platform/gui/tdiagramm.h"
#include "platform/gui/tfiltergrid.h"
#include "platform/meldung.h"
#include "platform/pfad.h"
#include "storage/einstellungen.h"
#include "storage/globale.h"
#include "storage/globale_saetze.h"

namespace {

constexpr int kHilfeFarben = 2950;
// These numbers lie above 38, the highest index of the Button array used here, because the two
// TColorButton widgets belong to the table samples and are not held in that array.
// knopfseiten_bauen() and verbindungen() treat them separately for this reason.
constexpr int kColorButton1 = 101, kColorButton2 = 102;

// The QPointer turns null by itself when the window is destroyed, so instanz() then builds a new
// one instead of returning a dangling pointer.
QPointer<TFarbe>& fenster() {
    static QPointer<TFarbe> f;
    return f;
}

// The values index the layout array in knopfseiten_bauen(), so they must start at 0 and keep the
// order Haupt, Daten, Chart.
enum Seite { Haupt, Daten, Chart };

// One colour button: its page, caption, field, and whether the choice opens on the field's value.
struct Farbknopf {
    // For numbers up to 38 this is also the index in the Button array and part of the object name:
    // 37 gives Button[37] and "Button37".
    int nr;
    Seite seite;
    const char* text;
    // A pointer to member, so one routine can read and write whichever colour an entry stands for,
    // as farb_satz.*(k->feld).
    std::int32_t TFarb_satz::*feld;
    // With false the choice opens on letzte_farbe_, the colour picked last, instead of the stored
    // one.
    bool vorgabe;
};

// The order of the entries is the order of the buttons on their page, since knopfseiten_bauen()
// adds them as it walks the table. A new entry gets its button, page and connection from here, but
// farbknopf() needs a case for it unless redrawing the chart is enough. A double && in a caption
// shows as one &.
const Farbknopf kFarbknoepfe[] = {
    {37, Haupt, "Hauptbildschirmhintergrund als Farbe", &TFarb_satz::hauptfenster_farbe, false},
    {2, Haupt, "Schriftfarbe Salvorantes-Master", &TFarb_satz::titel_schriftfarbe, false},
    {6, Haupt, "Schriftfarbe Tabelle Überschriften", &TFarb_satz::haupttabelle_kopf_schriftfarbe, true},
    {7, Haupt, "Hintergrund Tabelle Überschriften", &TFarb_satz::haupttabelle_kopf_farbe, true},
    {8, Haupt, "Schriftfarbe Tabelle Datenausgabe", &TFarb_satz::haupttabelle_schriftfarbe, true},
    {9, Haupt, "Hintergrund Tabelle Datenausgabe", &TFarb_satz::haupttabelle_farbe, true},
    {38, Haupt, "Farbe für abgelaufene Termine", &TFarb_satz::termin_abgelaufen_farbe, true},
    {10, Haupt, "Hintergrund jeder zweiten Zeile", &TFarb_satz::haupttabelle_zeilen_farbe, false},
    {kColorButton1, Haupt, "Endfarbe wählen", &TFarb_satz::haupttabelle_verlauf_endfarbe, true},
    {13, Daten, "Hintergrundfarbe Datenbereich", &TFarb_satz::liste_farbe, true},
    {14, Daten, "Hintergrundfarbe Überschrift", &TFarb_satz::liste_kopf_farbe, true},
    {15, Daten, "Schriftfarbe Überschrift", &TFarb_satz::liste_kopf_schriftfarbe, true},
    {31, Daten, "Schriftfarbe Datenfelder", &TFarb_satz::liste_schriftfarbe, true},
    {19, Daten, "Hintergrund markierte Zeile", &TFarb_satz::auswahl_farbe, true},
    {20, Daten, "Schriftfarbe markierte Zeile", &TFarb_satz::auswahl_schriftfarbe, true},
    {5, Daten, "Hintergrund jeder zweiten Zeile", &TFarb_satz::zeilen_farbe, false},
    {kColorButton2, Daten, "Endfarbe wählen", &TFarb_satz::verlauf_endfarbe, true},
    {3, Chart, "Farbe Umrandung", &TFarb_satz::diagramm_rahmen_farbe, false},
    {4, Chart, "Schriftfarbe Titel Überschrift", &TFarb_satz::diagramm_titel_schriftfarbe, true},
    {16, Chart, "Farbe Hintergrund", &TFarb_satz::diagramm_rueckwand_farbe, true},
    {33, Chart, "Farbe Linke Wand", &TFarb_satz::diagramm_linke_wand_farbe, true},
    {34, Chart, "Farbe Bodenplatte", &TFarb_satz::diagramm_boden_farbe, true},
    {17, Chart, "Farbe Chartbalken Wert positiv", &TFarb_satz::diagramm_positiv_farbe, true},
    {35, Chart, "Farbe Chartbalken Wert negativ", &TFarb_satz::diagramm_negativ_farbe, true},
    {36, Chart, "Schriftfarbe Titel Links && Unten", &TFarb_satz::diagramm_achsen_schriftfarbe, false},
};

const Farbknopf* farbknopf_eintrag(int nr) {
    for (const Farbknopf& k : kFarbknoepfe)
        if (k.nr == nr) return &k;
    // Number 1, the picture button, has no entry because it sets no colour; farbknopf() handles it
    // before searching here.
    return nullptr;
}

// The five bars of the chart sample.
struct Balken {
    const char* name;
    double wert;
};
// The order counts: trying the negative colour leaves the first bar alone and recolours the other
// four.
const Balken kBeispielBalken[] = {
    {"Omnic 0,4", 10}, {"Tamsublock", 10}, {"Doxazosin", 5}, {"Inflanefran", 20}, {"Sisare", 15}};

// Sets the background in all colour groups and then lets lesbare_schrift() adapt the text colour
// to it for the active and inactive groups; the disabled text colour stays as it was. Because the
// text colour may change here, a text colour chosen by the user has to be set afterwards with
// schriftfarbe().
void hintergrund(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    for (auto gruppe : {QPalette::Active, QPalette::Inactive})
        p.setColor(gruppe, QPalette::WindowText, lesbare_schrift(p.color(gruppe, QPalette::WindowText), c));
    w->setPalette(p);
    // A plain child widget does not paint its Window colour unless this is on, and the parent
    // would show through.
    w->setAutoFillBackground(true);
}

// Takes the colour as it is, without adapting it to the background. For a widget that gets both,
// call it after hintergrund(), as vorbereiten() does for Label3; in the reverse order the chosen
// colour could be replaced.
void schriftfarbe(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

// Gives the frame the role kRolleKeine; knopfleiste_bauen() overwrites this for the button bar.
QFrame* panel(const char* name, QWidget* eltern) {
    auto* f = new QFrame(eltern);
    f->setObjectName(QString::fromLatin1(name));
    f->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    return f;
}

// A colour field of a sample: a framed label that runs a colour button when clicked.
QLabel* farbfeld(const char* name, const QString& text, QWidget* eltern) {
    // A QLabel has no clicked signal, so the page that creates the field installs the window's
    // event filter on it, and eventFilter() turns the press into a button number.
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumHeight(28);
    l->setCursor(Qt::PointingHandCursor);
    l->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    return l;
}

QPushButton* seitenknopf(QWidget* eltern, int nr, const QString& text) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QStringLiteral("Button%1").arg(nr));
    // Push buttons in a QDialog are auto-default, and Enter could then press one of them by
    // accident.
    b->setAutoDefault(false);
    b->setMinimumHeight(26);
    return b;
}

// The table sample of a page: the grid, the two 3-D boxes, the colour fields of the heads, the
// data and every second row, the end-colour button and the alternate-row switch.
struct TabellenMuster {
    // References to the window's own pointers: what tabellen_muster() creates is assigned straight
    // into the members of TFarbe. The struct is filled by position, so the order here must match
    // the lists in hauptseite_bauen() and listenseite_bauen().
    TFilterGrid*& grid;
    QCheckBox*& kopf_3d;
    QCheckBox*& daten_3d;
    QLabel*& kopf;
    QLabel*& daten;
    QLabel*& zweite;
    TColorButton*& endfarbe;
    QCheckBox*& zweite_an;
};

// Also filled by position. Apart from kopf_text, which is the visible caption of the heading
// field, the entries are object names.
struct TabellenMusterNamen {
    const char* grid;
    const char* kopf_3d;
    const char* daten_3d;
    const char* kopf;
    const char* kopf_text;
    const char* daten;
    const char* zweite;
    const char* endfarbe;
    const char* zweite_an;
};

// Builds the sample into the window's members named by `m`.
void tabellen_muster(QWidget* seite, QVBoxLayout* l, const TabellenMusterNamen& n, int spalten, int zeilen,
                     const TabellenMuster& m) {
    m.grid = new TFilterGrid(seite);
    m.grid->setObjectName(QString::fromLatin1(n.grid));
    m.grid->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    m.grid->titel_sortierung_setzen(false);
    m.grid->spalten_anzahl_setzen(spalten);
    // The count includes the heading row: the main sample asks for 5 rows and fills cells in rows
    // 1 to 4.
    m.grid->zeilen_anzahl_setzen(zeilen);
    // The grid alone has a stretch factor, so extra height goes to it and the boxes and fields
    // below keep theirs.
    l->addWidget(m.grid, 1);
    m.kopf_3d = new QCheckBox(QStringLiteral("Tabellenüberschriften im 3D-Look  anzeigen."), seite);
    m.daten_3d = new QCheckBox(QStringLiteral("Datenbereich auch in 3D anzeigen."), seite);
    m.kopf_3d->setObjectName(QString::fromLatin1(n.kopf_3d));
    m.daten_3d->setObjectName(QString::fromLatin1(n.daten_3d));
    l->addWidget(m.kopf_3d);
    l->addWidget(m.daten_3d);
    auto* felder = new QGridLayout;
    m.kopf = farbfeld(n.kopf, QString::fromUtf8(n.kopf_text), seite);
    m.daten = farbfeld(n.daten, QStringLiteral("Datenbereich"), seite);
    m.zweite = farbfeld(n.zweite, QStringLiteral("Farbe jeder zweiten Zeile"), seite);
    m.endfarbe = new TColorButton(QStringLiteral("Endfarbe wählen"), seite);
    m.endfarbe->setObjectName(QString::fromLatin1(n.endfarbe));
    m.endfarbe->setMinimumHeight(28);
    m.zweite_an = new QCheckBox(QStringLiteral("Jede zweite Zeile farbig"), seite);
    m.zweite_an->setObjectName(QString::fromLatin1(n.zweite_an));
    felder->addWidget(m.kopf, 0, 0);
    felder->addWidget(m.daten, 0, 1);
    felder->addWidget(m.endfarbe, 0, 2);
    felder->addWidget(m.zweite, 1, 0, 1, 2);
    felder->addWidget(m.zweite_an, 1, 2);
    l->addLayout(felder);
}

}  // namespace

// Creates the window on first use, without a parent, and afterwards returns the same one as long
// as it exists. Its values are not loaded here but by vorbereiten().
TFarbe* TFarbe::instanz() {
    if (!fenster()) fenster() = new TFarbe;
    return fenster();
}

TFarbe::TFarbe(QWidget* parent) : TFenster(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("TFarbe"));
    setWindowTitle(QStringLiteral("Farbwahl"));
    setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    hilfe_kontext_setzen(kHilfeFarben);
    tasten_navigation_setzen(false);
    // The default choice of the font block. It is a replaceable function, and block() falls back
    // to the same call if it is ever empty, since calling an empty std::function throws.
    block_nr = [] { return schriftblock_nr_bildschirm(); };
    // The widgets must exist before verbindungen() connects them, so the order of these two calls
    // is fixed.
    seiten_bauen();
    verbindungen();
}

// ---- Building ----

void TFarbe::seiten_bauen() {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);

    Panel10 = new QLabel(QStringLiteral("Hauptbildschirm"), this);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    Panel10->setAlignment(Qt::AlignCenter);
    Panel10->setMinimumHeight(34);
    Panel10->setFrameShape(QFrame::Panel);
    Panel10->setFrameShadow(QFrame::Raised);
    QFont tf = Panel10->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 2);
    Panel10->setFont(tf);
    Panel10->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    haupt->addWidget(Panel10);

    Panel2 = panel("Panel2", this);
    auto* wahl = new QHBoxLayout(Panel2);
    wahl->setContentsMargins(10, 6, 10, 6);
    RadioButton1 = new QRadioButton(QStringLiteral("Hauptbildschirm"), Panel2);
    RadioButton3 = new QRadioButton(QStringLiteral("Datenausgabe"), Panel2);
    RadioButton4 = new QRadioButton(QStringLiteral("Chartausgabe"), Panel2);
    RadioButton5 = new QRadioButton(QStringLiteral("Anderen Style auswählen"), Panel2);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
    RadioButton5->setObjectName(QStringLiteral("RadioButton5"));
    // The four radio buttons share the parent Panel2, which makes them exclude one another without
    // a button group.
    for (QRadioButton* r : {RadioButton1, RadioButton3, RadioButton4, RadioButton5}) wahl->addWidget(r);
    wahl->addStretch(1);
    haupt->addWidget(Panel2);

    auto* mitte = new QHBoxLayout;
    mitte->setContentsMargins(6, 6, 6, 6);
    mitte->setSpacing(6);
    // All four preview pages sit in one column. Hidden widgets take no room in a layout, so the
    // visible page fills the column; seite_zeigen() relies on this in place of a stacked widget.
    auto* links = new QVBoxLayout;
    links->addWidget(hauptseite_bauen());
    links->addWidget(listenseite_bauen());
    links->addWidget(diagrammseite_bauen());
    links->addWidget(stilseite_bauen());
    mitte->addLayout(links, 3);
    mitte->addWidget(knopfseiten_bauen(), 2);
    haupt->addLayout(mitte, 1);
    haupt->addWidget(knopfleiste_bauen());
    setMinimumSize(820, 560);
}

QWidget* TFarbe::hauptseite_bauen() {
    Panel3 = panel("Panel3", this);
    Panel3->setFrameShape(QFrame::StyledPanel);
    // The filter serves two purposes here: it keeps Image1 as large as the panel and treats a
    // press on the panel as the picture button.
    Panel3->installEventFilter(this);
    // The picture lies behind the other contents and is therefore not added to the layout;
    // vorschau_bild_laden() and eventFilter() set its geometry by hand.
    Image1 = new QLabel(Panel3);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    Image1->hide();

    auto* l = new QVBoxLayout(Panel3);
    l->setContentsMargins(10, 10, 10, 10);
    auto* titel = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Salvorantes- "), Panel3);
    Label2 = new QLabel(QStringLiteral("Master "), Panel3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* t : {Label1, Label2}) {
        QFont f(QStringLiteral("Serif"), 22, QFont::Bold);
        f.setItalic(true);
        t->setFont(f);
        t->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    }
    titel->addStretch(1);
    titel->addWidget(Label1);
    titel->addWidget(Label2);
    titel->addStretch(1);
    l->addLayout(titel);

    Label3 = new QLabel(QStringLiteral("Bestandsübersicht"), Panel3);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setMinimumHeight(24);
    Label3->setAutoFillBackground(true);
    Label3->setProperty(kFarbrolle, QString::fromLatin1(kRolleKeine));
    l->addWidget(Label3);

    tabellen_muster(Panel3, l,
                    {"FilterGrid1", "CheckBox1", "CheckBox2", "Panel41", "Überschriften", "Panel42", "Panel12",
                     "ColorButton1", "ToggleSwitch2"},
                    6, 5, {FilterGrid1, CheckBox1, CheckBox2, Panel41, Panel42, Panel12, ColorButton1, ToggleSwitch2});
    const QStringList koepfe = {QStringLiteral("  Nr. "), QStringLiteral("Fachr."), QStringLiteral("Anzahl"),
                                QStringLiteral("Anzahl"), QStringLiteral("von"), QStringLiteral("bis")};
    for (int s = 0; s < 6; ++s) FilterGrid1->titel_setzen(s, koepfe[s]);
    // Sample rows, so that the data colours and the alternate rows show.
    const QStringList zeilen[] = {
        {QStringLiteral("Allgemeinmedizin"), QStringLiteral("Dr. Berg"), QStringLiteral("12"), QStringLiteral("4"),
         QStringLiteral("2019"), QStringLiteral("2026")},
        {QStringLiteral("Augenheilkunde"), QStringLiteral("Dr. Lind"), QStringLiteral("3"), QStringLiteral("1"),
         QStringLiteral("2021"), QStringLiteral("2026")},
        {QStringLiteral("Innere Medizin"), QStringLiteral("Dr. Hahn"), QStringLiteral("5"), QStringLiteral("2"),
         QStringLiteral("2020"), QStringLiteral("2025")},
        {QStringLiteral("Zahnheilkunde"), QStringLiteral("Dr. Roth"), QStringLiteral("8"), QStringLiteral("0"),
         QStringLiteral("2018"), QStringLiteral("2026")},
    };
    // The cells go to row z + 1 because row 0 holds the titles: zeilen[0] lands in row 1 and
    // zeilen[3] in row 4, the last of the five rows.
    for (int z = 0; z < 4; ++z)
        for (int s = 0; s < 6; ++s) FilterGrid1->zelle_setzen(s, z + 1, zeilen[z][s]);
    FilterGrid1->zeilen_farbe_setzen({});
    for (QLabel* p : {Panel41, Panel42, Panel12}) p->installEventFilter(this);
    return Panel3;
}

// Builds the list sample with 4 columns and 4 rows. The grid gets its titles and cells in
// RadioButton3Click(), on each visit, and the page stays hidden until then.
QWidget* TFarbe::listenseite_bauen() {
    Panel25 = panel("Panel25", this);
    Panel25->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(Panel25);
    l->setContentsMargins(10, 10, 10, 10);
    tabellen_muster(Panel25, l,
                    {"FilterGrid2", "CheckBox3", "CheckBox4", "Panel6", "Überschrift", "Panel7", "Panel11",
                     "ColorButton2", "ToggleSwitch1"},
                    4, 4, {FilterGrid2, CheckBox3, CheckBox4, Panel6, Panel7, Panel11, ColorButton2, ToggleSwitch1});
    for (QLabel* p : {Panel6, Panel7}) p->installEventFilter(this);
    Panel25->hide();
    return Panel25;
}

QWidget* TFarbe::diagrammseite_bauen() {
    Panel14 = panel("Panel14", this);
    Panel14->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(Panel14);
    l->setContentsMargins(6, 6, 6, 6);
    Chart1 = new TDiagramm(Panel14);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    l->addWidget(Chart1);
    DiagrammReihe r;
    r.name = QStringLiteral("Series1");
    r.art = DiagrammArt::Balken;
    r.werte_zeigen = true;
    // The sample keeps exactly this one series. RadioButton4Click() and farbknopf() take it with
    // front(), which is undefined on an empty list, so it must be added here before either can
    // run. The points are filled in on each visit to the page.
    beispiel_.reihen.push_back(r);
    beispiel_.titel = QStringLiteral("Oberer Titel");
    beispiel_.achse_kategorien_titel = QStringLiteral("Linker Titel");
    beispiel_.achse_werte_titel = QStringLiteral("Unterer Titel");
    beispiel_.legende = false;
    Panel14->hide();
    return Panel14;
}

QWidget* TFarbe::stilseite_bauen() {
    Panel44 = panel("Panel44", this);
    Panel44->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(Panel44);
    l->setContentsMargins(10, 10, 10, 10);
    Panel22 = new QLabel(Panel44);
    Panel22->setObjectName(QStringLiteral("Panel22"));
    Panel22->setFrameShape(QFrame::Panel);
    Panel22->setFrameShadow(QFrame::Sunken);
    Panel22->setMinimumHeight(30);
    Panel22->setAlignment(Qt::AlignCenter);
    l->addWidget(Panel22);
    ListBox2 = new QListWidget(Panel44);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    // Sorting means that the rows need not follow the order of stil_namen(), so the click handlers
    // use the text of the item and not its row number.
    ListBox2->setSortingEnabled(true);
    l->addWidget(ListBox2, 1);
    Panel45 = panel("Panel45", Panel44);
    auto* k = new QHBoxLayout(Panel45);
    Style_Button = new QPushButton(QStringLiteral("Style aktivieren"), Panel45);
    Style_Button->setObjectName(QStringLiteral("Style_Button"));
    Style_Button->setAutoDefault(false);
    Style_Button->setMinimumWidth(140);
    k->addStretch(1);
    k->addWidget(Style_Button);
    k->addStretch(1);
    l->addWidget(Panel45);
    Panel44->hide();
    return Panel44;
}

// Builds one button column per preview page, all inside Panel13, followed by the font panel that
// can replace them. The colour buttons come from kFarbknoepfe; the picture button is added before
// the loop to stand first and the font buttons after it to stand last.
QWidget* TFarbe::knopfseiten_bauen() {
    Panel13 = panel("Panel13", this);
    Panel13->installEventFilter(this);
    auto* l = new QVBoxLayout(Panel13);
    l->setContentsMargins(0, 0, 0, 0);
    Panel9 = panel("Panel9", Panel13);
    Panel16 = panel("Panel16", Panel13);
    Panel17 = panel("Panel17", Panel13);
    QVBoxLayout* seite[3] = {new QVBoxLayout(Panel9), new QVBoxLayout(Panel16), new QVBoxLayout(Panel17)};
    Button[1] = seitenknopf(Panel9, 1, QStringLiteral("Hauptbildschirmhintergrund als Bild"));
    seite[Haupt]->addWidget(Button[1]);
    for (const Farbknopf& k : kFarbknoepfe) {
        // The end-colour buttons 101 and 102 already stand in the table samples, and their numbers
        // are no valid index for Button.
        if (k.nr > 38) continue;
        QWidget* eltern = k.seite == Haupt ? Panel9 : k.seite == Daten ? Panel16 : Panel17;
        Button[k.nr] = seitenknopf(eltern, k.nr, QString::fromUtf8(k.text));
        seite[k.seite]->addWidget(Button[k.nr]);
    }
    Button[27] = seitenknopf(Panel9, 27, QStringLiteral("Schriftart && Schriftgrösse"));
    Button[28] = seitenknopf(Panel16, 28, QStringLiteral("Schriftart && Schriftgrösse"));
    Button[30] = seitenknopf(Panel17, 30, QStringLiteral("Schriftart && Schriftgrösse"));
    seite[Haupt]->addWidget(Button[27]);
    seite[Daten]->addWidget(Button[28]);
    seite[Chart]->addWidget(Button[30]);
    // The stretch collects the free height below the last button, so that the buttons stay
    // together at the top.
    for (QVBoxLayout* s : seite) s->addStretch(1);
    l->addWidget(Panel9);
    l->addWidget(Panel16);
    l->addWidget(Panel17);
    l->addWidget(schrift_panel_bauen());
    Panel16->hide();
    Panel17->hide();
    return Panel13;
}

// Needs Panel13 as parent, so knopfseiten_bauen() calls it after creating that. The panel holds
// two equal groups, the upper for the heading (`kopf` true in the setters) and the lower for the
// data; for the chart they stand for the upper title and the axis titles. schrift_panel_oeffnen()
// sets the two captions and the values.
QWidget* TFarbe::schrift_panel_bauen() {
    Panel18 = panel("Panel18", Panel13);
    auto* l = new QGridLayout(Panel18);
    const auto label = [this](const char* name, const QString& text) {
        auto* x = new QLabel(text, Panel18);
        x->setObjectName(QString::fromLatin1(name));
        return x;
    };
    const auto spin = [this](const char* name) {
        auto* s = new QSpinBox(Panel18);
        s->setObjectName(QString::fromLatin1(name));
        // setValue() clamps to this range. A stored size of 120 would show as 100, but the record
        // keeps 120 while the panel is being filled, because schrift_groesse_setzen() returns
        // early then.
        s->setRange(0, 100);
        s->setAlignment(Qt::AlignRight);
        return s;
    };
    Label4 = label("Label4", QString());
    Label5 = label("Label5", QStringLiteral("Schriftart"));
    Label6 = label("Label6", QStringLiteral("Schriftgrösse"));
    ComboBox1 = new QComboBox(Panel18);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    RxSpinEdit1 = spin("RxSpinEdit1");
    Label7 = label("Label7", QString());
    Label8 = label("Label8", QStringLiteral("Schriftart"));
    Label9 = label("Label9", QStringLiteral("Schriftgrösse"));
    ComboBox2 = new QComboBox(Panel18);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    RxSpinEdit2 = spin("RxSpinEdit2");
    for (QLabel* t : {Label4, Label7}) {
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
    }
    l->addWidget(Label4, 0, 0, 1, 2);
    l->addWidget(Label5, 1, 0);
    l->addWidget(ComboBox1, 1, 1);
    l->addWidget(Label6, 2, 0);
    l->addWidget(RxSpinEdit1, 2, 1);
    l->setRowMinimumHeight(3, 14);
    l->addWidget(Label7, 4, 0, 1, 2);
    l->addWidget(Label8, 5, 0);
    l->addWidget(ComboBox2, 5, 1);
    l->addWidget(Label9, 6, 0);
    l->addWidget(RxSpinEdit2, 6, 1);
    Button26 = new QPushButton(QStringLiteral("Zurück"), Panel18);
    Button26->setObjectName(QStringLiteral("Button26"));
    Button26->setAutoDefault(false);
    l->addWidget(Button26, 8, 0, 1, 2);
    // The empty row 7 takes the spare height and pushes the back button in row 8 to the bottom.
    l->setRowStretch(7, 1);
    l->setColumnStretch(1, 1);
    Panel18->hide();
    return Panel18;
}

QWidget* TFarbe::knopfleiste_bauen() {
    Panel5 = panel("Panel5", this);
    // Replaces the neutral role given by panel(), so that the bar carries the same role as the
    // window itself.
    Panel5->setProperty(kFarbrolle, QString::fromLatin1(kRolleKnopfleiste));
    auto* l = new QHBoxLayout(Panel5);
    l->setContentsMargins(8, 8, 8, 8);
    Button[18] = seitenknopf(Panel5, 18, QStringLiteral("Speichern >>"));
    Button[21] = seitenknopf(Panel5, 21, QStringLiteral("Grundeinstellung"));
    Button[22] = seitenknopf(Panel5, 22, QStringLiteral("Beenden"));
    Button[23] = seitenknopf(Panel5, 23, QStringLiteral("Hilfe"));
    l->addStretch(1);
    for (int nr : {18, 21, 22, 23}) {
        Button[nr]->setMinimumWidth(120);
        Button[nr]->setMinimumHeight(32);
        l->addWidget(Button[nr]);
    }
    l->addStretch(1);
    return Panel5;
}

// Connects everything once, after all pages are built. Some of the signals also fire when the code
// sets a control; each handler deals with this in its own way, by testing fuellt_, by writing only
// what the control shows, or by using a signal that reports user actions alone.
void TFarbe::verbindungen() {
    // Changing the page emits toggled twice, once for the button switched off and once for the new
    // one. Testing `an` keeps just the second, so each change builds one page.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool an) { if (an) RadioButton1Click(); });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool an) { if (an) RadioButton3Click(); });
    connect(RadioButton4, &QRadioButton::toggled, this, [this](bool an) { if (an) RadioButton4Click(); });
    connect(RadioButton5, &QRadioButton::toggled, this, [this](bool an) { if (an) RadioButton5Click(); });
    connect(Button[1], &QPushButton::clicked, this, [this] { farbknopf(1); });
    for (const Farbknopf& k : kFarbknoepfe) {
        const int nr = k.nr;
        // The casts give the conditional one common type, since TColorButton and QPushButton
        // pointers do not convert to each other.
        QAbstractButton* b = nr == kColorButton1 ? static_cast<QAbstractButton*>(ColorButton1)
                             : nr == kColorButton2 ? static_cast<QAbstractButton*>(ColorButton2)
                                                   : Button[nr];
        // The number is captured by value, because the handler runs long after the loop has ended.
        connect(b, &QAbstractButton::clicked, this, [this, nr] { farbknopf(nr); });
    }
    connect(Button[27], &QPushButton::clicked, this, &TFarbe::Button27Click);
    connect(Button[28], &QPushButton::clicked, this, &TFarbe::Button28Click);
    connect(Button[30], &QPushButton::clicked, this, &TFarbe::Button30Click);
    // Only a choice by the user writes a font name.
    connect(ComboBox1, &QComboBox::textActivated, this, &TFarbe::ComboBox1Click);
    connect(ComboBox2, &QComboBox::textActivated, this, &TFarbe::ComboBox2Click);
    // Unlike textActivated, valueChanged is also emitted by setValue(), which is why
    // schrift_groesse_setzen() tests fuellt_.
    connect(RxSpinEdit1, &QSpinBox::valueChanged, this, &TFarbe::RxSpinEdit1Change);
    connect(RxSpinEdit2, &QSpinBox::valueChanged, this, &TFarbe::RxSpinEdit2Change);
    connect(Button26, &QPushButton::clicked, this, &TFarbe::Button26Click);

    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool an) {
        // 3D data without 3D headings is not offered: clearing the first box clears the second,
        // whose own handler then sets haupttabelle_verlauf_alle to 0. The box is also disabled, so
        // it cannot be set again until the headings are back on.
        if (!an) CheckBox2->setChecked(false);
        farb_satz.haupttabelle_verlauf_kopf = an ? 1 : 0;
        CheckBox2->setEnabled(an);
        Farben_setzen();
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool an) {
        farb_satz.haupttabelle_verlauf_alle = an ? 1 : 0;
        Farben_setzen();
    });
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool an) {
        if (!an) CheckBox4->setChecked(false);
        farb_satz.verlauf_kopf = an ? 1 : 0;
        Farben_setzen1();
    });
    connect(CheckBox4, &QCheckBox::toggled, this, [this](bool an) {
        farb_satz.verlauf_alle = an ? 1 : 0;
        Farben_setzen1();
    });
    const auto wechsel = [this](bool haupt, bool an) {
        // The rest writes to disk, so a switch set by the code while a page is being filled must
        // not get past this point.
        if (fuellt_) return;
        std::int32_t& option = haupt ? optionen_satz.haupttabelle_zeilen_wechsel : optionen_satz.liste_zeilen_wechsel;
        option = an ? 1 : 0;
        if (haupt) panel_farbe(Panel12, an ? farb_satz.haupttabelle_zeilen_farbe : farb_satz.haupttabelle_farbe);
        else panel_farbe(Panel11, an ? farb_satz.zeilen_farbe : farb_satz.liste_farbe);
        // Both writes report their own failure; the switch stays as the user set it.
        (void)farben_speichern();
        farben_lesen();
        (void)optionen_speichern();
        Farben_setzen();
        Farben_setzen1();
    };
    connect(ToggleSwitch2, &QCheckBox::toggled, this, [wechsel](bool an) { wechsel(true, an); });
    connect(ToggleSwitch1, &QCheckBox::toggled, this, [wechsel](bool an) { wechsel(false, an); });

    connect(ListBox2, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) {
        if (!e) return;
        // A single click just notes the name and enables the button; the style is applied by
        // Style_ButtonClick(), which a double click calls directly.
        aktiver_style = e->text();
        Style_Button->setEnabled(true);
    });
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* e) {
        if (!e) return;
        aktiver_style = e->text();
        Style_ButtonClick();
    });
    connect(Style_Button, &QPushButton::clicked, this, &TFarbe::Style_ButtonClick);
    connect(Button[18], &QPushButton::clicked, this, &TFarbe::Button18Click);
    connect(Button[21], &QPushButton::clicked, this, &TFarbe::Button21Click);
    connect(Button[22], &QPushButton::clicked, this, &TFarbe::Button22Click);
    connect(Button[23], &QPushButton::clicked, this, &TFarbe::hilfe_oeffnen);
}

// ---- Helpers ----

int TFarbe::block() const { return block_nr ? block_nr() : schriftblock_nr_bildschirm(); }

// Converts a stored colour number and sets it as background; the text colour may be adapted as
// well, see hintergrund().
void TFarbe::panel_farbe(QWidget* w, std::int32_t wert) { hintergrund(w, farbe(wert)); }

// Asks for a colour, starting at `vorgabe` or, without one, at the colour picked last. On Cancel
// it returns nothing and leaves letzte_farbe_ and the colour file unchanged. The sixteen custom
// colours of QColorDialog are shared by the whole program, so they are loaded from the file before
// the dialog and written back after a choice.
std::optional<QColor> TFarbe::farbwahl(std::optional<QColor> vorgabe) {
    // The custom colours of the shared file; a missing file starts with none.
    EigeneFarben eigene = eigene_farben_lesen();
    QColor vorher[16];
    for (int i = 0; i < 16; ++i) {
        if (eigene[static_cast<std::size_t>(i)])
            QColorDialog::setCustomColor(i, farbe(*eigene[static_cast<std::size_t>(i)]));
        // Noted after the stored colours are in place, so that a later difference can only come
        // from the dialog.
        vorher[i] = QColorDialog::customColor(i);
    }
    const std::optional<QColor> gewaehlt = farbe_waehlen_dialog(vorgabe.value_or(letzte_farbe_), this);
    if (!gewaehlt) return std::nullopt;
    letzte_farbe_ = *gewaehlt;
    // Only slots that were stored before or were changed in the dialog are written; untouched
    // empty slots stay empty and do not take on Qt's default colour. For example, if the file
    // holds slot 0 and the user fills slot 3, slots 0 and 3 are stored and the other fourteen stay
    // empty.
    for (int i = 0; i < 16; ++i)
        if (eigene[static_cast<std::size_t>(i)] || QColorDialog::customColor(i) != vorher[i])
            eigene[static_cast<std::size_t>(i)] = farbwert(QColorDialog::customColor(i));
    // A failed write is reported, but the chosen colour is still returned and used.
    if (!eigene_farben_speichern(eigene))
        meldung(QStringLiteral("Die eigenen Farben konnten nicht in der Datei \"farb.txt\" gespeichert werden."),
                MeldungArt::Fehler);
    return gewaehlt;
}

// Returns false and keeps the present preview when the file gives no picture. The pixmap is
// stretched to the panel without regard to its proportions, because Image1 scales its contents.
bool TFarbe::vorschau_bild_laden(const QString& datei) {
    const QImage bild = bilddatei_lesen(datei);
    if (bild.isNull()) return false;
    Image1->setPixmap(QPixmap::fromImage(bild));
    Image1->setGeometry(Panel3->rect());
    // Puts the picture beneath the titles, the grid and the colour fields, which would otherwise
    // be covered.
    Image1->lower();
    Image1->show();
    return true;
}

// ---- Opening ----

void TFarbe::vorbereiten() {
    // Stays set until the controls hold the stored values, so that the alternate-row switch does
    // not write files meanwhile.
    fuellt_ = true;
    // Comes first, so that the sample colours set one by one below have the last word.
    fenster_einfaerben(this);
    panel_farbe(Panel2, farb_satz.hauptfenster_farbe);
    panel_farbe(Panel3, farb_satz.hauptfenster_farbe);
    panel_farbe(this, farb_satz.knopfleiste_farbe);
    panel_farbe(Panel10, farb_satz.knopfleiste_farbe);
    panel_farbe(Panel5, farb_satz.knopfleiste_farbe);
    schriftfarbe(Label1, farbe(farb_satz.titel_schriftfarbe));
    schriftfarbe(Label2, farbe(farb_satz.titel_schriftfarbe));
    panel_farbe(Label3, farb_satz.vorschau_titel_farbe);
    schriftfarbe(Label3, farbe(farb_satz.haupttabelle_kopf_schriftfarbe));
    panel_farbe(Panel41, farb_satz.haupttabelle_kopf_farbe);
    panel_farbe(Panel42, farb_satz.haupttabelle_farbe);
    ColorButton1->setColor(farbe(farb_satz.haupttabelle_verlauf_endfarbe));

    FilterGrid1->breite_setzen(0, 150);
    CheckBox1->setChecked(farb_satz.haupttabelle_verlauf_kopf == 1);
    CheckBox2->setChecked(farb_satz.haupttabelle_verlauf_alle == 1);
    CheckBox2->setEnabled(CheckBox1->isChecked());
    // The file's flags, not the check boxes' handlers, decide (a cleared CheckBox1 clears 1924).
    farb_satz.haupttabelle_verlauf_alle = CheckBox2->isChecked() ? 1 : 0;

    // setChecked() emits nothing if the button is already on, as after an earlier opening on this
    // page. The page is then refreshed by a direct call, so it is loaded in both cases.
    if (!RadioButton1->isChecked()) RadioButton1->setChecked(true);
    else RadioButton1Click();
    RadioButton4->setEnabled(true);
    RadioButton5->setEnabled(true);

    // Mode 0 means a picture and any other value a plain colour; farbknopf() sets 0 for button 1
    // and 1 for button 37.
    if (farb_satz.hintergrund_modus == 0) {
        const QString name = farb_satz.hintergrund_bild.get();
        // A name that is empty or just blanks gives an empty path and loads nothing; otherwise the
        // name is resolved against the folder "Hintergrund" below daten_pfad.
        const QString datei = name.trimmed().isEmpty() ? QString() : pfad_aufloesen(daten_pfad + QStringLiteral("Hintergrund"), name);
        // A picture that is missing or does not decode leaves the preview as it was.
        if (!datei.isEmpty() && QFileInfo(datei).isFile()) (void)vorschau_bild_laden(datei);
    } else {
        Image1->hide();
    }

    // The sizes of the current font block replace those in farb_satz before the sample is drawn,
    // because Farben_setzen() takes the heading size for Label3 from there. The font names are not
    // copied here.
    const TFarb_schriftblock& b = schriftblock(block());
    farb_satz.haupttabelle_kopf_schriftgroesse = b.groesse[TFarb_schriftblock::kHaupttabelleKopf];
    farb_satz.haupttabelle_schriftgroesse = b.groesse[TFarb_schriftblock::kHaupttabelleDaten];

    Panel9->show();
    Panel44->hide();
    fuellt_ = false;
    Farben_setzen();
    // Follows Farben_setzen(), so that the columns are fitted with the final fonts.
    FilterGrid1->breiten_anpassen();
}

// ---- Samples ----

void TFarbe::Farben_setzen() {
    // Rebuilds the main-table sample from the current records. It writes nothing to farb_satz, so
    // it can be called after any change, also twice in a row. The style is set on the grid as a
    // whole and then on each column, since every column carries its own fonts and colours.
    GridStil s = grid_stil(TabellenGruppe::Haupttabelle);
    FilterGrid1->setFont(s.daten_font);
    FilterGrid1->stil_setzen(s);
    for (int c = 0; c < FilterGrid1->spalten_anzahl(); ++c) {
        SpaltenInfo& i = FilterGrid1->spalte(c);
        i.tit_ausrichtung = kMitte;
        i.tit_font = s.kopf_font;
        i.tit_schrift = s.kopf_schrift;
        i.tit_farbe = s.kopf_hintergrund;
        // The fixed column shows its cells as heads.
        i.dat_font = c == 0 ? s.kopf_font : s.daten_font;
        i.dat_schrift = c == 0 ? s.kopf_schrift : s.daten_schrift;
        // The other columns get an invalid QColor, which stands for no colour of their own.
        i.dat_farbe = c == 0 ? s.kopf_hintergrund : QColor();
    }
    // The loop changes the column records through references; this call then makes the grid take
    // them over.
    FilterGrid1->spalten_info_anwenden();
    QFont f = satz_font(farb_satz.haupttabelle_kopf_schrift.get(), farb_satz.haupttabelle_kopf_schriftgroesse);
    Label3->setFont(f);
    // With the alternate rows switched off the field shows the plain data colour, as the rows
    // themselves do.
    panel_farbe(Panel12, optionen_satz.haupttabelle_zeilen_wechsel == 1 ? farb_satz.haupttabelle_zeilen_farbe
                                                                         : farb_satz.haupttabelle_farbe);
    FilterGrid1->viewport()->update();
}

void TFarbe::Farben_setzen1() {
    // The counterpart of Farben_setzen() for the list sample. The font of the grid as a whole is
    // not set here but in RadioButton3Click().
    GridStil s = grid_stil(TabellenGruppe::Liste);
    FilterGrid2->stil_setzen(s);
    for (int c = 0; c < FilterGrid2->spalten_anzahl(); ++c) {
        SpaltenInfo& i = FilterGrid2->spalte(c);
        i.tit_ausrichtung = kMitte;
        i.tit_font = s.kopf_font;
        i.tit_schrift = s.kopf_schrift;
        i.tit_farbe = s.kopf_hintergrund;
        i.dat_font = c == 0 ? s.kopf_font : s.daten_font;
        i.dat_schrift = c == 0 ? s.kopf_schrift : s.daten_schrift;
        i.dat_farbe = c == 0 ? s.kopf_hintergrund : QColor();
    }
    FilterGrid2->spalten_info_anwenden();
    panel_farbe(Panel11, optionen_satz.liste_zeilen_wechsel == 1 ? farb_satz.zeilen_farbe : farb_satz.liste_farbe);
    FilterGrid2->viewport()->update();
}

void TFarbe::diagramm_zeichnen() {
    // Copies the chart fields of farb_satz into the sample and draws it. The colours are stored
    // signed and cast because the chart takes them unsigned. The bars are not touched: they carry
    // their own colours, which must be set in the points before this call.
    beispiel_.titel_schrift = farb_satz.diagramm_titel_schrift.get();
    beispiel_.titel_groesse = farb_satz.diagramm_titel_schriftgroesse;
    beispiel_.titel_farbe = static_cast<std::uint32_t>(farb_satz.diagramm_titel_schriftfarbe);
    beispiel_.achsen_titel_farbe = static_cast<std::uint32_t>(farb_satz.diagramm_achsen_schriftfarbe);
    beispiel_.panel_farbe = static_cast<std::uint32_t>(farb_satz.diagramm_rahmen_farbe);
    beispiel_.hintergrund_farbe = static_cast<std::uint32_t>(farb_satz.diagramm_rueckwand_farbe);
    beispiel_.wand_links_farbe = static_cast<std::uint32_t>(farb_satz.diagramm_linke_wand_farbe);
    beispiel_.boden_farbe = static_cast<std::uint32_t>(farb_satz.diagramm_boden_farbe);
    Chart1->zeichnen(beispiel_);
    // The left axis title and the foot title in their font and size.
    Chart1->achsen_titel_schrift_setzen(
        satz_font(farb_satz.diagramm_achsen_schrift.get(), farb_satz.diagramm_achsen_schriftgroesse));
}

// ---- Pages ----

void TFarbe::seite_zeigen(QWidget* vorschau, QWidget* knoepfe, const QString& titel) {
    // Shows the page whose pointer matches and hides the rest. The second list includes the font
    // panel, so changing the page also closes it; with nullptr for `knoepfe` the whole button side
    // stays empty.
    for (QWidget* w : std::initializer_list<QWidget*>{Panel3, Panel25, Panel14, Panel44}) w->setVisible(w == vorschau);
    for (QWidget* w : std::initializer_list<QWidget*>{Panel9, Panel16, Panel17, Panel18})
        w->setVisible(w == knoepfe);
    Panel2->show();
    Panel10->setText(titel);
}

void TFarbe::RadioButton1Click() {
    seite_zeigen(Panel3, Panel9, QStringLiteral("Hauptbildschirm"));
    panel_farbe(Panel9, farb_satz.panel_farbe);
    panel_farbe(Panel2, farb_satz.panel_farbe);
    panel_farbe(Panel10, farb_satz.knopfleiste_farbe);
    const bool an = optionen_satz.haupttabelle_zeilen_wechsel == 1;
    // The old value is restored rather than set to false, because vorbereiten() calls this method
    // while it is still filling. Clearing the flag here would end that protection too early.
    const bool war = fuellt_;
    fuellt_ = true;
    ToggleSwitch2->setChecked(an);
    fuellt_ = war;
    panel_farbe(Panel12, an ? farb_satz.haupttabelle_zeilen_farbe : farb_satz.haupttabelle_farbe);
}

// Loads the list sample anew on every visit: titles and cells first, then the switches and colours
// from the records, and last the style and the column widths.
void TFarbe::RadioButton3Click() {
    seite_zeigen(Panel25, Panel16, QStringLiteral("Datenausgabe"));
    FilterGrid2->titel_setzen(1, QStringLiteral("Über"));
    FilterGrid2->titel_setzen(2, QStringLiteral("Schrift"));
    // Column 0 is the fixed column and holds the row numbers 1 to 3. Row 1 is then filled across,
    // row 2 up to column 2, and row 3 stays empty apart from its number.
    for (int z = 1; z <= 3; ++z) FilterGrid2->zelle_setzen(0, z, QStringLiteral("   %1").arg(z));
    for (int s = 1; s <= 3; ++s) FilterGrid2->zelle_setzen(s, 1, QStringLiteral("Farbe"));
    for (int s = 1; s <= 2; ++s) FilterGrid2->zelle_setzen(s, 2, QStringLiteral("Farbe"));
    panel_farbe(Panel6, farb_satz.liste_kopf_farbe);
    panel_farbe(Panel7, farb_satz.liste_farbe);
    const bool war = fuellt_;
    fuellt_ = true;
    CheckBox3->setChecked(farb_satz.verlauf_kopf == 1);
    CheckBox4->setChecked(farb_satz.verlauf_alle == 1);
    ToggleSwitch1->setChecked(optionen_satz.liste_zeilen_wechsel == 1);
    fuellt_ = war;
    ColorButton2->setColor(farbe(farb_satz.verlauf_endfarbe));
    FilterGrid2->setFont(listen_grid_font(farb_satz, block()));
    panel_farbe(Panel16, farb_satz.panel_farbe);
    panel_farbe(Panel25, farb_satz.panel_farbe);
    panel_farbe(Panel2, farb_satz.panel_farbe);
    // Comes after the switches and the grid font are set; the widths are fitted last because they
    // depend on the fonts.
    Farben_setzen1();
    FilterGrid2->breiten_anpassen();
}

void TFarbe::RadioButton4Click() {
    seite_zeigen(Panel14, Panel17, QStringLiteral("Chartausgabe"));
    // Five bars on every visit: the sample series is emptied first.
    DiagrammReihe& r = beispiel_.reihen.front();
    r.punkte.clear();
    // Each bar starts in the positive colour, so a negative colour tried earlier no longer shows
    // on the bars after a new visit, although its field keeps it.
    for (const Balken& b : kBeispielBalken)
        r.punkte.push_back({b.wert, QString::fromUtf8(b.name), static_cast<std::uint32_t>(farb_satz.diagramm_positiv_farbe)});
    panel_farbe(Panel2, farb_satz.panel_farbe);
    panel_farbe(Panel17, farb_satz.panel_farbe);
    panel_farbe(Panel14, farb_satz.panel_farbe);
    diagramm_zeichnen();
}

void TFarbe::RadioButton5Click() {
    // Styles have no colour buttons, so no button page is passed.
    seite_zeigen(Panel44, nullptr, QStringLiteral("Style oder Farben"));
    panel_farbe(Panel45, farb_satz.knopfleiste_farbe);
    QPalette p = ListBox2->palette();
    p.setColor(QPalette::Base, farbe(farb_satz.eingabe_farbe));
    p.setColor(QPalette::Text, farbe(farb_satz.eingabe_schriftfarbe));
    ListBox2->setPalette(p);
    // Emptying the list first prevents duplicate names on a second visit. It also drops the
    // selection, which is why the button is disabled until a style is clicked.
    ListBox2->clear();
    ListBox2->addItems(stil_namen());
    Style_Button->setEnabled(false);
    Panel22->setText(QStringLiteral("Aktiver Style > ") + aktiver_style);
}

// ---- Colour buttons ----

void TFarbe::farbknopf(int nr) {
    if (nr == 1) {
        // Set before the picture dialog opens and kept whatever its outcome. The dialog is a
        // replaceable function, and nothing more happens if none is set.
        farb_satz.hintergrund_modus = 0;
        if (bild_dialog) bild_dialog();
        return;
    }
    const Farbknopf* k = farbknopf_eintrag(nr);
    if (!k) return;
    // A reference into farb_satz, so the assignment below changes the record itself and the sample
    // functions see the new value at once.
    std::int32_t& feld = farb_satz.*(k->feld);
    if (nr == 37) farb_satz.hintergrund_modus = 1;  // also on Cancel
    if (nr == 10) Panel12->setText(QStringLiteral("Farbe jeder zweiten Zeile"));
    if (nr == 5) Panel11->setText(QStringLiteral("Farbe jeder zweiten Zeile"));
    const std::optional<QColor> c = farbwahl(k->vorgabe ? std::optional<QColor>(farbe(feld)) : std::nullopt);
    // On Cancel the colour field keeps its value and nothing is redrawn.
    if (!c) return;
    feld = farbwert(*c);
    const GestaltungHaken& h = gestaltung_haken();
    // First sets the parts that the redraw does not reach, such as a heading field or the colour
    // on an end-colour button, and then refreshes the sample of the page. Only 37 and 2 call
    // farben_anwenden.
    switch (nr) {
        case 37:
            panel_farbe(Panel3, feld);
            // Otherwise the picture would go on covering the new colour.
            Image1->hide();
            haken_rufen(h.farben_anwenden);
            break;
        case 2:
            schriftfarbe(Label1, *c);
            schriftfarbe(Label2, *c);
            haken_rufen(h.farben_anwenden);
            break;
        case 6:
            schriftfarbe(Label3, *c);
            Farben_setzen();
            break;
        case 7: panel_farbe(Panel41, feld); Farben_setzen(); break;
        case 9: panel_farbe(Panel42, feld); Farben_setzen(); break;
        case 8:
        case 38:
        case 10:
        case kColorButton1:
            if (nr == kColorButton1) ColorButton1->setColor(*c);
            Farben_setzen();
            break;
        case 13: panel_farbe(Panel7, feld); Farben_setzen1(); break;
        case 14: panel_farbe(Panel6, feld); Farben_setzen1(); break;
        case 15:
        case 31:
        case 19:
        case 20:
        case 5:
        case kColorButton2:
            if (nr == kColorButton2) ColorButton2->setColor(*c);
            Farben_setzen1();
            break;
        case 17:
        case 35: {
            // Positive colour: every bar; negative colour: bars 2 to 5.
            auto& punkte = beispiel_.reihen.front().punkte;
            // The index starts at 0 for button 17 and at 1 for button 35. With five bars, 35
            // colours the indices 1 to 4; a later choice with 17 recolours all five, including
            // those four.
            for (std::size_t i = nr == 17 ? 0 : 1; i < punkte.size(); ++i)
                punkte[i].farbe = static_cast<std::uint32_t>(feld);
            diagramm_zeichnen();
            break;
        }
        // Covers the chart buttons 3, 4, 16, 33, 34 and 36, whose fields diagramm_zeichnen() reads
        // afresh.
        default: diagramm_zeichnen(); break;
    }
}

// ---- Font panel ----

void TFarbe::schrift_kombi_fuellen(QComboBox* box, const QString& name, int kapazitaet) {
    // Clearing and refilling changes the current entry, but stores no font name, because the boxes
    // are connected through textActivated, which just the user triggers.
    box->clear();
    QStringList namen = installierte_schriften(kapazitaet);
    // A stored name that is not installed stays in the record and is shown.
    if (!name.isEmpty() && !namen.contains(name)) {
        namen << name;
        // The added name goes to its alphabetical place instead of standing at the end.
        namen.sort(Qt::CaseInsensitive);
    }
    box->addItems(namen);
    // For an empty name that is not in the list findText() returns -1, and the box then shows no
    // selection.
    box->setCurrentIndex(box->findText(name));
}

// Fills the font panel and shows it in place of the button pages. Mode 4 edits the chart fonts, 1
// the main table and 3 the list; the mode is stored first because the setters decide by it where a
// later change goes.
void TFarbe::schrift_panel_oeffnen(int modus) {
    schrift_modus = modus;
    // Setting the sizes below emits valueChanged. Without the flag each call would write into the
    // records and redraw a sample while the panel is half filled.
    fuellt_ = true;
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, RxSpinEdit1, RxSpinEdit2, Label4, Label5,
                                                       Label6, Label7, Label8, Label9})
        w->setEnabled(true);
    Panel9->hide();
    Panel16->hide();
    Panel17->hide();
    panel_farbe(Panel18, farb_satz.panel_farbe);
    Panel18->show();
    if (modus == 4) {
        Label4->setText(QStringLiteral("Oberer Titel"));
        Label7->setText(QStringLiteral("Titel links & Unten"));
        // The chart has its own font fields in farb_satz, whereas the tables below take theirs
        // from the current font block.
        schrift_kombi_fuellen(ComboBox1, farb_satz.diagramm_titel_schrift.get(), 30);
        schrift_kombi_fuellen(ComboBox2, farb_satz.diagramm_achsen_schrift.get(), 30);
        RxSpinEdit1->setValue(farb_satz.diagramm_titel_schriftgroesse);
        RxSpinEdit2->setValue(farb_satz.diagramm_achsen_schriftgroesse);
        beispiel_.titel_groesse = farb_satz.diagramm_titel_schriftgroesse;
    } else {
        Label4->setText(QStringLiteral("Überschrift"));
        Label7->setText(QStringLiteral("Datenfelder"));
        TFarb_schriftblock& b = schriftblock(block());
        const int kopf = modus == 1 ? TFarb_schriftblock::kHaupttabelleKopf : TFarb_schriftblock::kListeKopf;
        const int daten = modus == 1 ? TFarb_schriftblock::kHaupttabelleDaten : TFarb_schriftblock::kListeDaten;
        schrift_kombi_fuellen(ComboBox1, b.name[kopf].get(), 20);
        schrift_kombi_fuellen(ComboBox2, b.name[daten].get(), 20);
        RxSpinEdit1->setValue(b.groesse[kopf]);
        RxSpinEdit2->setValue(b.groesse[daten]);
        // For the main table the values of the block are also copied into farb_satz, so that both
        // agree before the user changes one of them.
        if (modus == 1) {
            farb_satz.haupttabelle_kopf_schriftgroesse = b.groesse[kopf];
            farb_satz.haupttabelle_schriftgroesse = b.groesse[daten];
            farb_satz.haupttabelle_kopf_schrift = b.name[kopf].get();
            farb_satz.haupttabelle_schrift = b.name[daten].get();
        }
    }
    fuellt_ = false;
}

// The font name or size of the heading (`kopf`) or of the data, for what the font panel edits.
void TFarbe::schrift_name_setzen(bool kopf, const QString& name) {
    // A table font is kept twice, in the current font block and in farb_satz, and both must be
    // written, or the two would disagree. Chart fonts have no block and are written once. A mode
    // other than 1, 3 or 4 changes nothing.
    if (schrift_modus == 4) {
        (kopf ? farb_satz.diagramm_titel_schrift : farb_satz.diagramm_achsen_schrift) = name;
        diagramm_zeichnen();
    } else if (schrift_modus == 1 || schrift_modus == 3) {
        TFarb_schriftblock& b = schriftblock(block());
        if (schrift_modus == 1) {
            b.name[kopf ? TFarb_schriftblock::kHaupttabelleKopf : TFarb_schriftblock::kHaupttabelleDaten] = name;
            (kopf ? farb_satz.haupttabelle_kopf_schrift : farb_satz.haupttabelle_schrift) = name;
            Farben_setzen();
        } else {
            b.name[kopf ? TFarb_schriftblock::kListeKopf : TFarb_schriftblock::kListeDaten] = name;
            (kopf ? farb_satz.liste_kopf_schrift : farb_satz.liste_schrift) = name;
            Farben_setzen1();
        }
    }
}

// Works like schrift_name_setzen() for the size, but is also reached through setValue(), hence the
// test of fuellt_.
void TFarbe::schrift_groesse_setzen(bool kopf, int wert) {
    if (fuellt_) return;
    if (schrift_modus == 4) {
        (kopf ? farb_satz.diagramm_titel_schriftgroesse : farb_satz.diagramm_achsen_schriftgroesse) = wert;
        diagramm_zeichnen();
        return;
    }
    if (schrift_modus != 1 && schrift_modus != 3) return;
    TFarb_schriftblock& b = schriftblock(block());
    if (schrift_modus == 1) {
        const int i = kopf ? TFarb_schriftblock::kHaupttabelleKopf : TFarb_schriftblock::kHaupttabelleDaten;
        b.groesse[i] = wert;
        (kopf ? farb_satz.haupttabelle_kopf_schriftgroesse : farb_satz.haupttabelle_schriftgroesse) = wert;
        QComboBox* box = kopf ? ComboBox1 : ComboBox2;
        // Shows the name stored in the block again; this does not count as a user's choice and so
        // does not call ComboBox1Click() or ComboBox2Click().
        box->setCurrentIndex(box->findText(b.name[i].get()));
        if (kopf)
            Label3->setFont(satz_font(b.name[i].get(), wert));
        else
            farb_satz.haupttabelle_schrift = b.name[i].get();
        Farben_setzen();
    } else {
        b.groesse[kopf ? TFarb_schriftblock::kListeKopf : TFarb_schriftblock::kListeDaten] = wert;
        (kopf ? farb_satz.liste_kopf_schriftgroesse : farb_satz.liste_schriftgroesse) = wert;
        Farben_setzen1();
    }
}

void TFarbe::ComboBox1Click(const QString& name) {
    // Writes the name for whatever the panel edits. The lines below then give Label3 the size of
    // the main-table heading, also while a list or chart font is being edited.
    schrift_name_setzen(true, name);
    QFont f = Label3->font();
    // The size boxes allow 0, but setPointSize() needs a value above 0, so a stored 0 is shown as
    // 1 and left unchanged in the record.
    f.setPointSize(std::max(1, farb_satz.haupttabelle_kopf_schriftgroesse));
    Label3->setFont(f);
}

void TFarbe::ComboBox2Click(const QString& name) { schrift_name_setzen(false, name); }

void TFarbe::RxSpinEdit1Change(int wert) { schrift_groesse_setzen(true, wert); }

void TFarbe::RxSpinEdit2Change(int wert) { schrift_groesse_setzen(false, wert); }

// Goes back to the main-screen page from any mode, not to the page from which the font panel was
// opened.
void TFarbe::Button26Click() {
    Button[21]->setEnabled(true);
    Panel18->hide();
    // The main-screen page as a whole, its sample included.
    if (RadioButton1->isChecked()) RadioButton1Click();
    else RadioButton1->setChecked(true);
}

// ---- Save, cancel, reset, style ----

void TFarbe::Button18Click() {
    // Closing comes first, and closeEvent() runs inside this call. The hook zurueckkehren is
    // therefore called before the colours are written, and erneuern after that.
    close();
    // A failed write is reported; the changes stay in effect until the program ends.
    (void)farben_speichern();
    haken_rufen(gestaltung_haken().erneuern);
}

// Closes without writing the colours; the hook erneuern follows the closing, as in
// Button18Click().
void TFarbe::Button22Click() {
    letzte_farbe_ = Qt::black;
    close();
    haken_rufen(gestaltung_haken().erneuern);
}

void TFarbe::Button21Click() {
    // Resetting goes ahead on an explicit yes alone; No is the preselected answer, and any other
    // outcome leaves the window open and the colours unchanged.
    if (frage(kFarbenGrundeinstellungFrage, MeldungArt::Information, Knoepfe::JaNein, Vorgabe::Nein) != Antwort::Ja)
        return;
    close();
    // The basic colours have to be in place before erneuern is called.
    farben_anlegen();
    haken_rufen(gestaltung_haken().erneuern);
}

void TFarbe::Style_ButtonClick() {
    // Keeps the name that stil_anwenden() returns, which may differ from the one asked for, so
    // that this name is what gets stored and shown.
    aktiver_style = stil_anwenden(aktiver_style);
    // If storing fails, the message appears and the window still closes with the style applied.
    if (!style_speichern()) meldung(kStileSpeichernFehler, MeldungArt::Fehler);
    haken_rufen(gestaltung_haken().maximieren);
    close();
}

void TFarbe::closeEvent(QCloseEvent* e) {
    // Runs for every way of closing, the title bar's button included. The next colour choice
    // without a preset value then starts at black again.
    letzte_farbe_ = Qt::black;
    TFenster::closeEvent(e);
    haken_rufen(gestaltung_haken().zurueckkehren);
}

bool TFarbe::eventFilter(QObject* o, QEvent* e) {
    // Image1 is in no layout and has to follow the size of the panel here; the event itself is
    // passed on.
    if (o == Panel3 && e->type() == QEvent::Resize) Image1->setGeometry(Panel3->rect());
    if (e->type() != QEvent::MouseButtonPress) return TFenster::eventFilter(o, e);
    int nr = 0;
    // A child that does not handle a press passes it to its parent, so a click on the title labels
    // reaches Panel3 and counts as the picture button. In the same way, a click beside the buttons
    // of a page reaches Panel13 and counts as 7.
    if (o == Panel3) nr = 1;
    else if (o == Panel13 || o == Panel41) nr = 7;
    else if (o == Panel42) nr = 9;
    else if (o == Panel6) nr = 14;
    else if (o == Panel7) nr = 13;
    if (nr == 0) return TFenster::eventFilter(o, e);
    // farbknopf() opens a dialog with an event loop of its own. Queuing the call lets the handling
    // of this press finish first.
    QMetaObject::invokeMethod(this, [this, nr] { farbknopf(nr); }, Qt::QueuedConnection);
    // Consumes the press. If Panel41 passed it on, it would go up to Panel3 and start the picture
    // button 1 in addition to colour 7.
    return true;
}
