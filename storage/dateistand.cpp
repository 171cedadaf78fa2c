/*
 * Fills the snapshot from a single stat, so its fields describe one moment, and reads the clock
 * for age checks.
 */
#include "dateistand.h"

#include <QFile>
#include <sys/stat.h>
#include <time.h>

Dateistand dateistand(const QString& pfad) {
    Dateistand s;
    struct stat st {};
    // Every stat failure, such as a denied folder, counts as missing.
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0) return s;
    s.vorhanden = true;
    s.groesse = st.st_size;
    s.geaendert = {st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    s.status = {st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
    s.geraet = st.st_dev;
    s.knoten = st.st_ino;
    return s;
}

Dateizeit dateizeit_jetzt() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return {t.tv_sec, t.tv_nsec};
}
