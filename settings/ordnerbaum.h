#pragma once
// The folder tree of the settings and backup dialogs: a QTreeView over a QFileSystemModel that
// lists folders only (links left out), with the folder clicked handed to a handler.

#include <QString>
#include <functional>

class QTreeView;
class QWidget;

// A tree named `name` whose click (or Enter) calls `geklickt` with the folder's path.
QTreeView* ordnerbaum_erzeugen(QWidget* eltern, const QString& name, std::function<void(const QString&)> geklickt);
// Opens the tree down to `pfad` (its nearest existing folder) and selects it.
void ordnerbaum_zeigen(QTreeView* baum, const QString& pfad);
