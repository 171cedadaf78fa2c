#pragma once
// Runs a routine as if the disk were full: in a child process whose files cannot grow past
// `grenze` bytes (RLIMIT_FSIZE, SIGXFSZ ignored, so a write past it fails with EFBIG as on a
// full disk). Needs no root. The parent sees the files the child left.

#include <functional>

enum class KindErgebnis { Erfolg, Misserfolg, Abgestuerzt };

// Erfolg when `routine` returned true in the child, Misserfolg when false, Abgestuerzt when the
// child did not end normally.
KindErgebnis bei_voller_platte(long grenze, const std::function<bool()>& routine);
