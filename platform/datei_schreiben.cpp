#include "datei_schreiben.h"

#include <QSaveFile>

bool datei_ganz_schreiben(const QString& pfad, const QByteArray& inhalt) {
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // commit() alone can report success after a failed buffered write.
    if (f.write(inhalt) != inhalt.size() || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}
