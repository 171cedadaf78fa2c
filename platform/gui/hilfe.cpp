/*
 * Finds a help page and shows it in one window, built at first use and reused afterwards. A
 * context number becomes a file name, hilfe_datei falls back to the contents page, and
 * datei_zeigen loads the result or a short notice. Before each showing the window is attached to
 * the active modal dialog or detached from an earlier one. A QPointer holds it, so if it is
 * deleted together with such a dialog, the next call builds a new one.
 */
#include "hilfe.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPointer>
#include <algorithm>
#include <QScreen>
#include <QShortcut>
#include <QApplication>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/pfad.h"

namespace {
QString& gesetzter_ordner() {
    static QString o;
    return o;
}

QPointer<QWidget>& fenster() {
    static QPointer<QWidget> f;
    return f;
}

// Finds the browser by the object name given in fenster_bauen; the two names must stay equal.
QTextBrowser* browser_von(QWidget* f) { return f ? f->findChild<QTextBrowser*>(QStringLiteral("Hilfetext")) : nullptr; }

// An empty result means that the page does not exist; hilfe_datei and datei_zeigen rely on this.
QString vorhanden(const QString& name) {
    const QString ordner = hilfe_ordner();
    return datei_existiert(ordner, name) ? pfad_aufloesen(ordner, name) : QString();
}

QWidget* fenster_bauen() {
    auto* f = new QWidget(nullptr, Qt::Window);
    f->setObjectName(QStringLiteral("Hilfefenster"));
    // Otherwise an open help window would keep the application running after its last other window
    // has closed.
    f->setAttribute(Qt::WA_QuitOnClose, false);
    f->setWindowTitle(QStringLiteral("Salvorantes - Hilfe"));
    auto* lay = new QVBoxLayout(f);
    auto* text = new QTextBrowser(f);
    text->setObjectName(QStringLiteral("Hilfetext"));
    text->setOpenExternalLinks(true);
    lay->addWidget(text);
    auto* leiste = new QHBoxLayout;
    auto* inhalt = new QPushButton(QStringLiteral("Inhalt"), f);
    auto* zurueck = new QPushButton(QStringLiteral("Zurück"), f);
    auto* schliessen = new QPushButton(QStringLiteral("Schließen"), f);
    leiste->addWidget(inhalt);
    leiste->addWidget(zurueck);
    leiste->addStretch();
    leiste->addWidget(schliessen);
    lay->addLayout(leiste);
    QObject::connect(inhalt, &QPushButton::clicked, f, [] { hilfe_index_zeigen(); });
    QObject::connect(zurueck, &QPushButton::clicked, text, &QTextBrowser::backward);
    QObject::connect(text, &QTextBrowser::backwardAvailable, zurueck, &QPushButton::setEnabled);
    QObject::connect(schliessen, &QPushButton::clicked, f, &QWidget::close);
    // Escape closes it, as a help viewer does.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), f), &QShortcut::activated, f, &QWidget::close);
    // backwardAvailable reports later changes of the history; the state before the first page has
    // to be set by hand.
    zurueck->setEnabled(false);
    f->resize(760, 600);
    return f;
}

// A modal dialog blocks every window but its own: the help window opened from it becomes one
// of its windows, so it can be read, scrolled and closed while the dialog stays open.
void eltern_setzen(QWidget* f) {
    QWidget* modal = QApplication::activeModalWidget();
    // A widget cannot be its own parent.
    if (modal == f) modal = nullptr;
    // Leaves early because setParent hides the window even when the parent stays the same.
    if (f->parentWidget() == modal) return;
    // Changing the parent also loses the position, so it is saved here and put back below;
    // datei_zeigen shows the window again.
    const QRect lage = f->geometry();
    // Without a modal dialog the parent becomes nullptr, which frees the window from an earlier
    // dialog that would delete it along with itself.
    f->setParent(modal, Qt::Window);
    f->setGeometry(lage);
}

void datei_zeigen(const QString& datei) {
    if (!fenster()) {
        fenster() = fenster_bauen();
        // Beside the dialogs rather than over their buttons: at the right edge of the screen.
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect a = s->availableGeometry();
            // On a work area from 0 to 1919 with a window 760 wide, x is 1919 - 760 = 1159 and y
            // is 40. On a screen narrower than the window the maximum keeps the left edge visible.
            fenster()->move(std::max(a.left(), a.right() - fenster()->width()), a.top() + 40);
        }
    }
    eltern_setzen(fenster());
    QTextBrowser* text = browser_von(fenster());
    // Empty only when both the context's page and the contents page are absent.
    if (datei.isEmpty()) {
        text->setHtml(QStringLiteral("<p>Für dieses Thema ist keine Hilfeseite vorhanden.</p>"));
    } else {
        // Lets relative names in the page be looked up in the page's own folder.
        text->setSearchPaths({QFileInfo(datei).absolutePath()});
        text->setSource(QUrl::fromLocalFile(datei));
    }
    fenster()->show();
    fenster()->raise();
    fenster()->activateWindow();
}
}  // namespace

void hilfe_ordner_setzen(const QString& ordner) { gesetzter_ordner() = ordner; }

QString hilfe_ordner() {
    // Works on a copy: the default is worked out at each call and not stored, so setting an empty
    // text brings it back. The result always ends in '/'.
    QString o = gesetzter_ordner();
    if (o.isEmpty()) o = mitgeliefert_ordner() + QStringLiteral("Hilfe/");
    if (!o.endsWith(u'/')) o += u'/';
    return o;
}

QString hilfe_index_datei() { return vorhanden(QStringLiteral("index.html")); }

QString hilfe_datei(int kontext) {
    // Context 200 tries "200.html", then "index.html"; 0 and negative numbers go straight to the
    // contents page.
    if (kontext > 0) {
        const QString seite = vorhanden(QString::number(kontext) + QStringLiteral(".html"));
        if (!seite.isEmpty()) return seite;
    }
    return hilfe_index_datei();
}

void hilfe_zeigen(int kontext) { datei_zeigen(hilfe_datei(kontext)); }

void hilfe_index_zeigen() { datei_zeigen(hilfe_index_datei()); }

QWidget* hilfe_fenster() { return fenster(); }

QTextBrowser* hilfe_browser() { return browser_von(fenster()); }
