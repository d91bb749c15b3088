/*
 * Asks a question with the buttons the caller gives and turns the one clicked back into its role.
 * A queue of prepared answers, filled by rueckfrageVorgeben, is looked at first: a waiting answer
 * replaces the box, otherwise dialogAusfuehren runs a real one.
 */
#include "ui/gemeinsam/Rueckfrage.h"

#include "ui/gemeinsam/plattform.h"

#include <QPushButton>
#include <deque>
#include <utility>

namespace {

std::deque<std::function<QString(const QString&)>>& vorbereiteteAntworten()
{
    static std::deque<std::function<QString(const QString&)>> antworten;
    return antworten;
}

}  // namespace

QMessageBox::ButtonRole rueckfrage(QWidget* parent, const QString& frage, const std::vector<FrageKnopf>& knoepfe,
                                   std::size_t vorgabe, std::size_t abbruch)
{
    if (!vorbereiteteAntworten().empty()) {
        // The answer leaves the queue before it is called, so a question raised from inside it
        // gets the next entry.
        const auto antwort = std::move(vorbereiteteAntworten().front());
        vorbereiteteAntworten().pop_front();
        const QString knopf = antwort(frage);
        for (const FrageKnopf& k : knoepfe) {
            if (k.text == knopf) return k.rolle;
        }
        return knoepfe.at(abbruch).rolle;
    }
    QMessageBox box(QMessageBox::Question, boxTitel(), frage, QMessageBox::NoButton, parent);
    std::vector<QPushButton*> gemacht;
    gemacht.reserve(knoepfe.size());
    for (const FrageKnopf& k : knoepfe) gemacht.push_back(box.addButton(k.text, k.rolle));
    box.setDefaultButton(gemacht.at(vorgabe));
    box.setEscapeButton(gemacht.at(abbruch));
    dialogAusfuehren(box);
    // gemacht[i] was made from knoepfe[i], so the position leads back to the role. If no button
    // matches, the one at `abbruch` counts.
    for (std::size_t i = 0; i < gemacht.size(); ++i) {
        if (box.clickedButton() == gemacht[i]) return knoepfe[i].rolle;
    }
    return knoepfe.at(abbruch).rolle;
}

void rueckfrageVorgeben(std::function<QString(const QString& frage)> antwort)
{
    if (antwort)
        vorbereiteteAntworten().push_back(std::move(antwort));
    else
        vorbereiteteAntworten().clear();
}
