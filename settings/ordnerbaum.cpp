/*
 * Builds a folder tree over the file system and moves it to a given path. ordnerbaum_zeigen gets
 * the model back from the view and does nothing for a null tree or another kind of model.
 */
#include "settings/ordnerbaum.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

QTreeView* ordnerbaum_erzeugen(QWidget* eltern, const QString& name, std::function<void(const QString&)> geklickt) {
    auto* baum = new QTreeView(eltern);
    baum->setObjectName(name);
    auto* modell = new QFileSystemModel(baum);
    modell->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives | QDir::NoSymLinks);
    modell->setReadOnly(true);
    modell->setRootPath(QDir::rootPath());
    baum->setModel(modell);
    for (int spalte = 1; spalte < modell->columnCount(); ++spalte) baum->hideColumn(spalte);
    baum->header()->hide();
    baum->setUniformRowHeights(true);
    baum->setSelectionMode(QAbstractItemView::SingleSelection);
    // The handler is copied into the lambda because the connections outlive this call.
    const auto melden = [modell, geklickt](const QModelIndex& i) {
        if (i.isValid() && geklickt) geklickt(QDir::toNativeSeparators(modell->filePath(i)));
    };
    QObject::connect(baum, &QTreeView::clicked, baum, melden);
    QObject::connect(baum, &QTreeView::activated, baum, melden);
    return baum;
}

void ordnerbaum_zeigen(QTreeView* baum, const QString& pfad) {
    auto* modell = baum ? qobject_cast<QFileSystemModel*>(baum->model()) : nullptr;
    if (!modell) return;
    QString p = QDir::cleanPath(QDir::fromNativeSeparators(pfad));
    // Climbs to the nearest existing folder: "/a/b/c" becomes "/a" when only "/a" exists. The root
    // is its own parent, which ends the loop.
    while (!p.isEmpty() && !QFileInfo(p).isDir()) {
        const QString oben = QFileInfo(p).path();
        if (oben == p) break;
        p = oben;
    }
    if (p.isEmpty() || !QFileInfo(p).isDir()) p = QDir::homePath();
    const QModelIndex i = modell->index(p);
    if (!i.isValid()) return;
    // Expands the ancestors only; the folder itself stays closed.
    for (QModelIndex e = i.parent(); e.isValid(); e = e.parent()) baum->expand(e);
    baum->setCurrentIndex(i);
    baum->scrollTo(i);
}
