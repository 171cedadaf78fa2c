#include "ordner.h"

#include <QCoreApplication>

#include "platform/pfad.h"

namespace waechter {

QString Ordner::datei(const QString& name) const { return pfad_aufloesen(daten, name); }
QString Ordner::programm_datei(const QString& name) const { return pfad_aufloesen(programm, name); }

Ordner ordner_bestimmen() {
    QString o = QCoreApplication::applicationDirPath();
    if (!o.endsWith(u'/')) o += u'/';
    return {o, o};
}

}  // namespace waechter
