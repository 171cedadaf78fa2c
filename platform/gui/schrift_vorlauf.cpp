#include "platform/gui/schrift_vorlauf.h"

#include <QFontDatabase>
#include <QStringList>
#include <system_error>

SchriftVorlauf::SchriftVorlauf() {
    try {
        // The first question to the database fills it.
        faden_ = std::jthread([] { (void)QFontDatabase::families(); });
    } catch (const std::system_error&) {
        // No thread: the main thread fills the database at its first font.
    }
}
