#include "platform/datei_lesen.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::nullopt_t scheitern(const QString& text, QString* fehler) {
    if (fehler) *fehler = text;
    return std::nullopt;
}

std::nullopt_t systemfehler(int nummer, QString* fehler) {
    return scheitern(QString::fromLocal8Bit(std::strerror(nummer)), fehler);
}

const QString kKeineDatei = QStringLiteral("no regular file");
const QString kZuGross = QStringLiteral("file too large");

}  // namespace

std::optional<QByteArray> gewoehnliche_datei_lesen(const QString& pfad, qint64 grenze, QString* fehler) {
    const QByteArray name = QFile::encodeName(pfad);
    // Its type before it is opened (opening a device can already do something), and again
    // on the open file: non-blocking, so that what took the name meanwhile cannot block.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return systemfehler(errno, fehler);
    if (!S_ISREG(st.st_mode)) return scheitern(kKeineDatei, fehler);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return systemfehler(errno, fehler);
    struct Schliessen {
        int fd;
        ~Schliessen() { ::close(fd); }
    } schliessen{fd};
    if (::fstat(fd, &st) != 0) return systemfehler(errno, fehler);
    if (!S_ISREG(st.st_mode)) return scheitern(kKeineDatei, fehler);
    if (st.st_size > grenze) return scheitern(kZuGross, fehler);

    // Read up to one byte past the limit: a file that grows, or reports a wrong size, stops there.
    QByteArray daten;
    daten.reserve(static_cast<qsizetype>(std::min<qint64>(st.st_size, grenze)) + 1);
    constexpr qint64 kBlock = 1 << 20;
    for (;;) {
        const qint64 platz = std::min(kBlock, grenze + 1 - daten.size());
        const qsizetype alt = daten.size();
        daten.resize(alt + static_cast<qsizetype>(platz));
        const ssize_t n = ::read(fd, daten.data() + alt, static_cast<std::size_t>(platz));
        if (n < 0) {
            if (errno == EINTR) {
                daten.resize(alt);
                continue;
            }
            return systemfehler(errno, fehler);
        }
        daten.resize(alt + static_cast<qsizetype>(n));
        if (n == 0) break;
        if (daten.size() > grenze) return scheitern(kZuGross, fehler);
    }
    return daten;
}
