#include "platform/gui/schrift_vorlauf.h"

#include <QFontDatabase>
#include <QStringList>

// The first question to the database fills it.
SchriftVorlauf::SchriftVorlauf() : faden_([] { (void)QFontDatabase::families(); }, "Schriften") {}
