/*
 * Checks how the data folder is chosen from two environment variables. Each row sets both through
 * guards, asks for the folder and lets the guards restore the old values, so neither the rows nor
 * the user's settings mix.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "platform/pfad.h"

namespace {
// Sets or clears an environment variable for one scope.
class Umgebung {
public:
    // The old value is saved in the initialisers, before the body changes it. The name is kept as
    // a bare pointer, so it must outlive the guard.
    Umgebung(const char* name, const char* wert) : name_(name), alt_(qgetenv(name)), war_(qEnvironmentVariableIsSet(name)) {
        if (wert) qputenv(name, wert);
        else qunsetenv(name);
    }
    ~Umgebung() {
        // An unset variable and an empty one both read as empty, so war_ decides whether to
        // restore or remove.
        if (war_) qputenv(name_, alt_);
        else qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray alt_;
    bool war_;
};
}  // namespace

// The user's files live in the data folder, never beside the executable.
TEST(DatenOrdner, NamedByTheVariableElseTheXdgDataFolder) {
    const QString heim = QDir::homePath();
    const struct { const char* fall; const char* daten; const char* xdg; QString erwartet; } faelle[] = {
        {"own folder", "/srv/daten/Salvo", "/x", QStringLiteral("/srv/daten/Salvo/")},
        {"own folder with separator", "/srv/daten/Salvo/", nullptr, QStringLiteral("/srv/daten/Salvo/")},
        {"XDG_DATA_HOME", nullptr, "/x/share", QStringLiteral("/x/share/Salvorantes/")},
        {"blank variable counts as unset", "  ", "/x/share", QStringLiteral("/x/share/Salvorantes/")},
        {"nothing set", nullptr, nullptr, heim + QStringLiteral("/.local/share/Salvorantes/")},
        {"relative XDG_DATA_HOME is ignored", nullptr, "rel/share", heim + QStringLiteral("/.local/share/Salvorantes/")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const Umgebung d("SALVORANTES_DATEN", f.daten), x("XDG_DATA_HOME", f.xdg);
        EXPECT_EQ(daten_ordner_bestimmen(), f.erwartet);
    }
    // A relative folder of the program's own is resolved against the current directory, whereas a
    // relative XDG_DATA_HOME is ignored.
    const Umgebung d("SALVORANTES_DATEN", "relativ/ordner");
    EXPECT_EQ(daten_ordner_bestimmen(), QDir::currentPath() + QStringLiteral("/relativ/ordner/"));
}
