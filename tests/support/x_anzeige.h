#pragma once
// An X server of a test's own (Xvfb on a free display number), ended with the object.

#include <QProcess>
#include <QString>

class XAnzeige {
public:
    XAnzeige();
    ~XAnzeige();
    XAnzeige(const XAnzeige&) = delete;
    XAnzeige& operator=(const XAnzeige&) = delete;

    // ":N"; empty when no server could be started (no Xvfb on this machine).
    const QString& name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};
