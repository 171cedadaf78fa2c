/*
 * Shows messages and questions as modal Qt boxes and translates the clicked button into an
 * Antwort. Each call builds its box on the stack and blocks in exec() until the user is done.
 * meldungsboxen_einrichten registers one shared instance with the message layer.
 */
#include "meldung_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
QMessageBox::Icon icon_fuer(MeldungArt art) {
    switch (art) {
        case MeldungArt::Information: return QMessageBox::Information;
        case MeldungArt::Warnung: return QMessageBox::Warning;
        case MeldungArt::Fehler: return QMessageBox::Critical;
        case MeldungArt::Frage: return QMessageBox::Question;
        case MeldungArt::Keine: break;
    }
    return QMessageBox::NoIcon;
}

QString titel() {
    // The window titles carry the program name themselves; Qt would append a display name.
    return QStringLiteral("Salvorantes-Master");
}
}  // namespace

void BoxMeldungen::zeigen(const QString& text, MeldungArt art) {
    QMessageBox box(icon_fuer(art), titel(), text, QMessageBox::NoButton, QApplication::activeWindow());
    // Left to detect the format itself, Qt could take a text with tags for rich text and collapse
    // its blanks and line breaks.
    box.setTextFormat(Qt::PlainText);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

Antwort BoxMeldungen::fragen(const QString& text, MeldungArt art, Knoepfe knoepfe) {
    QMessageBox box(icon_fuer(art), titel(), text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // A button the box does not offer stays null, and the evaluation after exec() relies on that.
    QPushButton* ja = nullptr;
    QPushButton* nein = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* abbrechen = nullptr;
    switch (knoepfe) {
        case Knoepfe::Ok: ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole); break;
        case Knoepfe::OkAbbrechen:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
            break;
        case Knoepfe::JaNein:
            ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
            nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
            break;
        case Knoepfe::JaAbbrechen:
            ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
            abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
            break;
        case Knoepfe::JaNeinAbbrechen:
            ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
            nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
            abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
            break;
    }
    box.setDefaultButton(ja ? ja : ok);
    box.exec();
    QAbstractButton* c = box.clickedButton();
    // The test for null comes first because a missing click would otherwise equal a button that
    // was not offered, and a plain OK box would answer Ja.
    if (c && c == ja) return Antwort::Ja;
    if (c && c == ok) return Antwort::Ok;
    if (c && c == nein) return Antwort::Nein;
    // Reached when Abbrechen was clicked or no button was recorded. The mildest answer on offer is
    // taken: Abbrechen if present, else Nein, else Ok for a box with OK alone.
    if (abbrechen) return Antwort::Abbrechen;
    return nein ? Antwort::Nein : Antwort::Ok;
}

void meldungsboxen_einrichten() {
    // Static because the message layer keeps the bare pointer after this function returns.
    static BoxMeldungen boxen;
    meldungsschicht_setzen(&boxen);
}
