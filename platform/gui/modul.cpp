#include "platform/gui/modul.h"

#include "platform/pfad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

namespace {
struct Geladen {
    QObject* wurzel = nullptr;
    QString fehler;
};
}  // namespace

QString modul_ordner() { return module_ordner_bestimmen(); }

QObject* modul_laden(const QString& datei, QString* fehler) {
    // Loaded once per program run; a module missing at the first use stays missing.
    static QHash<QString, Geladen> geladen;
    auto it = geladen.find(datei);
    if (it == geladen.end()) {
        Geladen g;
        const QString pfad = QDir(modul_ordner()).filePath(datei);
        if (!QFileInfo(pfad).isFile()) {
            g.fehler = QStringLiteral("Der Programmteil „%1“ fehlt im Programmordner %2.")
                           .arg(datei, QDir::toNativeSeparators(modul_ordner()));
        } else {
            // Kept for the whole run: the module's objects live until the end.
            auto* lader = new QPluginLoader(pfad, QCoreApplication::instance());
            g.wurzel = lader->instance();
            if (!g.wurzel)
                g.fehler = QStringLiteral("Der Programmteil „%1“ kann nicht geladen werden: %2")
                               .arg(datei, lader->errorString());
        }
        it = geladen.insert(datei, g);
    }
    if (!it->wurzel && fehler) *fehler = it->fehler;
    return it->wurzel;
}
