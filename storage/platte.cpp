/*
 * Forces written data and folder entries onto the disk with the POSIX sync calls. Both public sync
 * functions ask the test hook first and then hand a descriptor to fd_syncen; failures go through
 * scheitern, which turns the error number into text.
 */
#include "storage/platte.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

SyncHaken& haken() {
    static SyncHaken h;
    return h;
}

bool scheitern(int fehlernummer, QString* fehler) {
    if (fehler) *fehler = QString::fromLocal8Bit(std::strerror(fehlernummer));
    return false;
}

// fdatasync (a folder: fsync), again when a signal interrupted it.
bool fd_syncen(int fd, bool ordner, QString* fehler) {
    int r;
    do r = ordner ? ::fsync(fd) : ::fdatasync(fd);
    while (r != 0 && errno == EINTR);
    return r == 0 || scheitern(errno, fehler);
}

}  // namespace

bool daten_syncen(QFileDevice& datei, QString* fehler) {
    if (haken() && !haken()(datei.fileName())) return scheitern(EIO, fehler);
    // The sync covers only what has reached the system, so Qt's write buffer must be flushed
    // beforehand. A file that is not open gives -1 here.
    const int fd = datei.handle();
    if (fd < 0) return scheitern(EBADF, fehler);
    return fd_syncen(fd, false, fehler);
}

bool ordner_syncen(const QString& datei, QString* fehler) {
    const QString ordner = QFileInfo(datei).absolutePath();
    if (haken() && !haken()(ordner)) return scheitern(EIO, fehler);
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return scheitern(errno, fehler);
    // The error text is made before close, which could change errno.
    const bool ok = fd_syncen(fd, true, fehler);
    ::close(fd);
    return ok;
}

SyncHaken sync_haken_setzen(SyncHaken h) {
    SyncHaken alt = std::move(haken());
    haken() = std::move(h);
    return alt;
}
