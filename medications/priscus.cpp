/*
 * Matches active ingredients against a text file of lines and keeps the user's own names in a
 * second file of fixed-size records. Nothing is cached: both files are read anew by the calls that
 * need them, so an edit takes effect at the next call. A position found in the own list holds only
 * until that file changes, which is why removal compares the name again before it deletes.
 */
#include "medications/priscus.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "medications/medikamente_texte.h"
#include "storage/auswahllisten.h"
#include "storage/globale.h"
#include "storage/satz/priscus_satz.h"
#include "storage/satz_datei.h"

namespace {

QString eigene_pfad() { return datei_pfad(kEigeneWirkstoffeDatei); }

bool blank(const QString& zeile) { return zeile.trimmed().isEmpty(); }

}  // namespace

QString priscus_gross(const QString& text) {
    QString r = text;
    for (QChar& c : r) c = c.toUpper();
    return r;
}

std::optional<QStringList> priscus_zeilen() {
    QFile f(datei_pfad(kPriscusDatei));
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray inhalt = f.readAll();
    // readAll() returns whatever it got before an error, so a half-read file counts as unreadable
    // here and not as a shorter list.
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    QString text;
    if (inhalt.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(inhalt.constData() + 3, inhalt.size() - 3);
    else
        text = cp1252::decode(inhalt.constData(), static_cast<std::size_t>(inhalt.size()));
    // "A" CR LF "B" CR LF splits into "A" CR, "B" CR and an empty part; the steps below leave "A"
    // and "B".
    QStringList zeilen = text.split(u'\n');
    // A final line break ends the last line; it starts no empty one.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    for (QString& z : zeilen)
        if (z.endsWith(u'\r')) z.chop(1);
    return zeilen;
}

QStringList priscus_treffer(const QString& wirkstoff) {
    QStringList treffer;
    if (wirkstoff.isEmpty()) return treffer;
    const auto zeilen = priscus_zeilen();
    if (!zeilen) return treffer;
    const QString gesucht = priscus_gross(wirkstoff);
    for (const QString& z : *zeilen)
        if (!blank(z) && priscus_gross(z) == gesucht) treffer << z;
    return treffer;
}

std::optional<QStringList> eigene_wirkstoffe_lesen() {
    const QString pfad = eigene_pfad();
    if (!QFileInfo::exists(pfad)) return std::nullopt;
    QStringList namen;
    TypDatei<TPriscus_satz>(pfad).durchlaufen([&](int, const char* p) {
        TPriscus_satz s;
        std::memcpy(&s, p, sizeof s);
        namen << s.wirkstoff.get();
        return true;
    });
    return namen;
}

bool eigene_wirkstoffe_anlegen() { return TypDatei<TPriscus_satz>(eigene_pfad()).leer_anlegen(); }

bool eigenen_wirkstoff_speichern(const QString& name) {
    TPriscus_satz s;
    // Clears the bytes behind a short name too, so that no leftover memory reaches the file.
    std::memset(&s, 0, sizeof s);
    s.wirkstoff.set(name);
    TypDatei<TPriscus_satz> datei(eigene_pfad());
    if (!datei.existiert() && !datei.leer_anlegen()) return false;
    return datei.anhaengen(s);
}

int eigenen_wirkstoff_finden(const QString& name) {
    const auto namen = eigene_wirkstoffe_lesen();
    if (!namen) return 0;
    // Runs backwards with i as the record position: for "A", "B", "A" a search for "A" gives 3.
    for (qsizetype i = namen->size(); i > 0; --i)
        if (namen->at(i - 1) == name) return static_cast<int>(i);
    return 0;
}

bool eigenen_wirkstoff_entfernen(int nr, const QString& name) {
    TypDatei<TPriscus_satz> datei(eigene_pfad());
    // The record is read again because `nr` may come from an older reading, after which another
    // name can stand there.
    const auto s = datei.lesen(nr);
    if (!s || s->wirkstoff.get() != name) return false;
    return datei.loeschen(nr);
}

QStringList eigene_nicht_in_priscus(const QStringList& eigene) {
    const QStringList zeilen = priscus_zeilen().value_or(QStringList());
    const QSet<QString> liste(zeilen.begin(), zeilen.end());
    QStringList fehlend;
    for (const QString& n : eigene)
        if (!liste.contains(n) && !fehlend.contains(n)) fehlend << n;
    return fehlend;
}

bool wirkstoff_zeigbar(const QString& name) { return auswahl::nicht_leer_blank(name); }

std::optional<QStringList> eigene_wirkstoffe_in_auswahl() {
    auto namen = eigene_wirkstoffe_lesen();
    if (!namen) return namen;
    const QString erf = medi_liste(kMedikaErf, kWirkstoffListe);
    for (const QString& n : *namen)
        if (wirkstoff_zeigbar(n)) auswahl::hinzufuegen(erf, n);
    // Copied after the loop, so that the change window's list also gets the names just added.
    auswahl::kopieren(erf, medi_liste(kMedikaAend, kWirkstoffListe));
    return namen;
}
