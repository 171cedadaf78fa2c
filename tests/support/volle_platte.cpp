/*
 * Forks, lowers the file size limit in the child, runs the routine there and hands its result back
 * as the exit code, which the parent turns into a KindErgebnis.
 */
#include "tests/support/volle_platte.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

KindErgebnis bei_voller_platte(long grenze, const std::function<bool()>& routine) {
    const pid_t kind = ::fork();
    if (kind < 0) return KindErgebnis::Abgestuerzt;
    if (kind == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit r{};
        ::getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = static_cast<rlim_t>(grenze);
        if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(3);
        ::_exit(routine() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(kind, &status, 0) != kind || !WIFEXITED(status)) return KindErgebnis::Abgestuerzt;
    switch (WEXITSTATUS(status)) {
    case 0: return KindErgebnis::Erfolg;
    case 1: return KindErgebnis::Misserfolg;
    default: return KindErgebnis::Abgestuerzt;
    }
}
