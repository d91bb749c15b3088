/*
 * Asks the user a question with freely chosen buttons and returns the role of the button clicked.
 * An answer function set beforehand through naechsteAntwort replaces the message box for one
 * question.
 */
#include "ui/Rueckfrage.h"

#include <QPushButton>
#include <utility>

namespace {

std::function<QString(const QString&)>& naechste()
{
    static std::function<QString(const QString&)> antwort;
    return antwort;
}

}  // namespace

QMessageBox::ButtonRole rueckfrage(QWidget* parent, const QString& frage, const std::vector<FrageKnopf>& knoepfe,
                                   std::size_t vorgabe, std::size_t abbruch)
{
    // The exchange empties the slot before the function runs, so it serves one question and may
    // itself set the answer for the next.
    if (const auto antwort = std::exchange(naechste(), {})) {
        const QString knopf = antwort(frage);
        for (const FrageKnopf& k : knoepfe) {
            if (k.text == knopf) return k.rolle;
        }
        // A text that matches no button counts as cancelling.
        return knoepfe.at(abbruch).rolle;
    }
    QMessageBox box(QMessageBox::Question, QStringLiteral("Zellomat1_2"), frage, QMessageBox::NoButton, parent);
    std::vector<QPushButton*> gemacht;
    gemacht.reserve(knoepfe.size());
    for (const FrageKnopf& k : knoepfe) gemacht.push_back(box.addButton(k.text, k.rolle));
    box.setDefaultButton(gemacht.at(vorgabe));
    box.setEscapeButton(gemacht.at(abbruch));
    box.exec();
    for (std::size_t i = 0; i < gemacht.size(); ++i) {
        if (box.clickedButton() == gemacht[i]) return knoepfe[i].rolle;
    }
    // Reached when no clicked button is found; this also counts as cancelling.
    return knoepfe.at(abbruch).rolle;
}

void naechsteAntwort(std::function<QString(const QString& frage)> antwort) { naechste() = std::move(antwort); }
