#include "platform/gui/schrift_vorlauf.h"

#include <QFontDatabase>
#include <QThread>

SchriftVorlauf::SchriftVorlauf() {
    // The first question to the database fills it.
    faden_.reset(QThread::create([] { (void)QFontDatabase::families(); }));
    faden_->setObjectName(QStringLiteral("Schriften"));
    faden_->start();
}

SchriftVorlauf::~SchriftVorlauf() { faden_->wait(); }
