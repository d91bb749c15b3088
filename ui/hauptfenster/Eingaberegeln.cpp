/*
 * Checks and corrects the numbers in line edits and tells when the focus moves between them. The
 * rules read a field, write a corrected text back and return a message for the caller to show.
 * Writing back emits textChanged, so a rule wired to that signal is entered again from inside
 * itself and has to come to rest on its own result.
 */
#include "ui/hauptfenster/Eingaberegeln.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>
#include <algorithm>
#include <utility>

#include "core/text/zahlen.h"
#include "ui/gemeinsam/plattform.h"

void verlaufAbschliessen(QLineEdit* feld)
{
    // Without undo or redo steps there is nothing to forget, and the field is left alone.
    if (!feld->isUndoAvailable() && !feld->isRedoAvailable()) return;
    const int cursor = feld->cursorPosition();
    // The text is the same, so no textChanged follows and no input rule runs. setText puts the
    // cursor at the end, which is why its position is read beforehand.
    feld->setText(feld->text());
    feld->setCursorPosition(cursor);
}

namespace {

class Feldwechsel : public QObject {
public:
    Feldwechsel(QObject& eigner, std::function<void(QLineEdit*)> wechsel) : QObject(&eigner), wechsel_(std::move(wechsel)) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        // The casts rest on two facts: these event types carry a QFocusEvent, and
        // feldwechselFolgen installs the filter on line edits only.
        if (ereignis->type() == QEvent::FocusIn || ereignis->type() == QEvent::FocusOut) {
            const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
            if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
                wechsel_(static_cast<QLineEdit*>(objekt));
        }
        // The filter only watches. The base class returns false, so the field still gets its focus
        // event, after `wechsel_` has run.
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    std::function<void(QLineEdit*)> wechsel_;
};

}  // namespace

void feldwechselFolgen(QObject& eigner, std::initializer_list<QLineEdit*> felder, std::function<void(QLineEdit*)> wechsel)
{
    // One filter serves all the fields; as a child of `eigner` it is deleted along with it.
    auto* filter = new Feldwechsel(eigner, std::move(wechsel));
    for (QLineEdit* feld : felder) feld->installEventFilter(filter);
}

std::int32_t Eingaberegeln::zahlAus(const QLineEdit* feld) { return StrToInt(nachCp1252(feld->text())); }

QString Eingaberegeln::ganzzahlErzwingen(QLineEdit* feld, std::int32_t vorgabe)
{
    const QString alt = feld->text();
    const std::string text = nachCp1252(alt);
    // Only a text that is no whole number yields both fallbacks.
    const bool ersetzt = StrToIntDef(text, 0) == 0 && StrToIntDef(text, 1) == 1;
    const QString neu = QString::fromStdString(IntToStr(StrToIntDef(text, vorgabe)));
    // This ends the recursion: the setText below re-enters through textChanged, finds "7" already
    // equal to "7" and returns at once.
    if (neu == alt) return {};
    // Measured before setText moves the cursor. With "07" and the cursor behind the 7 the distance
    // is 0, which gives position 1 in "7"; the clamp below catches a cursor that stood before the
    // vanished zero.
    const auto vomEnde = alt.size() - feld->cursorPosition();
    feld->setText(neu);
    if (ersetzt) {
        feld->selectAll();
        return tr("„%1“ ist keine ganze Zahl – ersetzt durch %2.").arg(alt, neu);
    }
    // A mere normalisation such as "07" to "7" needs no message.
    feld->setCursorPosition(static_cast<int>(std::clamp<qsizetype>(neu.size() - vomEnde, 0, neu.size())));
    return {};
}

QString Eingaberegeln::untereGrenze(QLineEdit* minFeld, const QLineEdit* maxFeld)
{
    // 64 bits, so that `max - 1` cannot overflow, even at the smallest 32-bit value.
    const std::int64_t min = zahlAus(minFeld);
    const std::int64_t max = zahlAus(maxFeld);
    if (min < max) return {};
    // Only the lower field gives way: 12 against an upper limit of 10 becomes 9.
    const QString neu = QString::fromStdString(IntToStr(max - 1));
    minFeld->setText(neu);
    return tr("Untere Grenze %1 lag nicht unter der oberen – auf %2 gesetzt.").arg(min).arg(minFeld->text());
}

QString Eingaberegeln::obereGrenze(const QLineEdit* minFeld, QLineEdit* maxFeld)
{
    const std::int64_t max = zahlAus(maxFeld);
    const std::int64_t min = zahlAus(minFeld);
    if (max <= min) {
        const QString neu = QString::fromStdString(IntToStr(min + 1));
        maxFeld->setText(neu);
    }
    // Read again because the step above may have raised the value: 40 against a lower limit of 47
    // becomes 48 first and is then compared with the cap.
    const std::int64_t zwischen = zahlAus(maxFeld);
    if (zwischen >= hoechsteSpannung) maxFeld->setText(QString::fromStdString(IntToStr(hoechsteSpannung)));
    const QString jetzt = maxFeld->text();
    // Compared as text with the number first read, so a typed 48, which the cap writes back
    // unchanged, produces no message.
    if (jetzt == QString::number(max)) return {};
    if (max <= min) return tr("Obere Grenze %1 lag nicht über der unteren – auf %2 gesetzt.").arg(max).arg(jetzt);
    return tr("Obere Grenze %1 lag über %2 – auf %3 gesetzt.").arg(max).arg(hoechsteSpannung).arg(jetzt);
}
