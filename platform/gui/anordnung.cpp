/*
 * Builds layout pieces that belong to the Qt parent passed in, and chains controls into a tab
 * order.
 */
#include "anordnung.h"

#include <QPushButton>
#include <QVBoxLayout>

QVBoxLayout* randlose_spalte(QWidget* fenster) {
    auto* spalte = new QVBoxLayout(fenster);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    return spalte;
}

QPushButton* leisten_knopf(QWidget* eltern, int nummer, const QString& text) {
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QStringLiteral("Button%1").arg(nummer));
    // Inside a QDialog a button is auto-default otherwise, and Enter could press it.
    b->setAutoDefault(false);
    b->setMinimumWidth(110);
    return b;
}

namespace {
// setTabOrder links two widgets at a time, so A, B, C needs A-B and then B-C; fewer than two
// change nothing.
template <class Folge>
void folge_setzen(const Folge& folge) {
    QWidget* vorher = nullptr;
    for (QWidget* w : folge) {
        if (vorher) QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
}
}  // namespace

void tab_folge_setzen(std::initializer_list<QWidget*> folge) { folge_setzen(folge); }
void tab_folge_setzen(const std::vector<QWidget*>& folge) { folge_setzen(folge); }
