/*
 * Keeps the replaceable callbacks for the appearance dialogs, for starting programs and for
 * opening the browser, and runs the update program and the web page through them. Each sits in a
 * function-local static, created at first use and shared by the whole program. An empty callback
 * is allowed: a hook then does nothing, and the other two fall back to programm_starten and
 * QDesktopServices.
 */
#include "settings/gestaltung.h"

#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

#include "platform/meldung.h"
#include "platform/pfad.h"
#include "platform/start_fehler.h"
#include "storage/globale.h"
#include "storage/passwort.h"

namespace {

GestaltungHaken& haken() {
    static GestaltungHaken h;
    return h;
}

ProgrammStarter& starter() {
    static ProgrammStarter s;
    return s;
}

std::function<void(const QString&)>& browser() {
    static std::function<void(const QString&)> b;
    return b;
}

// A host is required as well as the scheme, so a file path or a bare name without "http" is
// refused.
bool http_adresse(const QUrl& url) {
    const QString schema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (schema == QLatin1String("http") || schema == QLatin1String("https"));
}

}  // namespace

void gestaltung_haken_setzen(GestaltungHaken h) { haken() = std::move(h); }
const GestaltungHaken& gestaltung_haken() { return haken(); }
void haken_rufen(const std::function<void()>& f) {
    if (f) f();
}

void programm_starter_setzen(ProgrammStarter s) { starter() = std::move(s); }

bool update_starten(const QString& ordner) {
    const QString o = ordner.isEmpty() ? programm_ordner() : ordner;
    const QString programm = o + kUpdateProgramm;
    // An empty result means the program started; a value is the error number for the message.
    const std::optional<int> fehler = starter() ? starter()(programm, o) : programm_starten(programm, o);
    if (!fehler) return true;
    meldung(start_fehler_text(*fehler), MeldungArt::Fehler);
    return false;
}

QString webseite_adresse() {
    const QSettings s(datei_pfad(kInstallationsDatei), QSettings::IniFormat);
    const QString adresse = s.value(QStringLiteral("info/webseite")).toString().trimmed();
    // A missing or unsuitable entry gives an empty string.
    return http_adresse(QUrl(adresse, QUrl::StrictMode)) ? adresse : QString();
}

bool webseite_aufrufen(const QString& adresse) {
    const QUrl url(adresse, QUrl::StrictMode);
    // Checked here again because the address may come from any caller. True later means only that
    // it was passed on.
    if (!http_adresse(url)) return false;
    if (browser()) browser()(url.toString());
    // A refused or failed start of the browser is not reported.
    else QDesktopServices::openUrl(url);
    return true;
}

void browser_setzen(std::function<void(const QString&)> b) { browser() = std::move(b); }
