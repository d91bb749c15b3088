#pragma once
// The program's questions: a box titled "Zellomat1_2" with the buttons
// given. Tests set the next answer before they trigger the command.

#include <QMessageBox>
#include <QString>
#include <functional>
#include <vector>

struct FrageKnopf {
    QString text;
    QMessageBox::ButtonRole rolle;
};

// Asks and returns the role of the button clicked; Escape clicks the button
// at `abbruch`, Return the one at `vorgabe`.
QMessageBox::ButtonRole rueckfrage(QWidget* parent, const QString& frage, const std::vector<FrageKnopf>& knoepfe,
                                   std::size_t vorgabe, std::size_t abbruch);

// Test seam: the next question is not shown; `antwort` gets its text and
// names the button to click by its caption. A caption the box does not have
// counts as Escape. Answers queue up, one for each question in turn; an
// empty one takes back those not used.
void rueckfrageVorgeben(std::function<QString(const QString& frage)> antwort);
