/*
 * Converts text between QString and code page 1252 and runs the message boxes and modal dialogs. A
 * message first looks for a replacement function in anzeigen() and only without one builds a box,
 * which goes through dialogAusfuehren. The replacements, the queue of dialog handlers and the hook
 * before a dialog are function-local statics, so the whole process shares them and they last until
 * used, replaced or cleared.
 */
#include "ui/gemeinsam/plattform.h"

#include <QItemSelectionModel>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <utility>

#include "core/text/text1252.h"
#include "datei/sprache.h"
#include "ui/gemeinsam/Sprache.h"

namespace {

Anzeigen& anzeigen()
{
    static Anzeigen a;
    return a;
}

// The default exception display keeps the application's name; every other
// box is the program's.
const QString fehlerTitel = QStringLiteral("Zellomat1_2");

std::optional<std::string> zeichenNachCp1252(QChar zeichen)
{
    if (zeichen.isSurrogate()) return std::nullopt;
    return utf8ZuCp1252(QString(zeichen).toStdString());
}

}  // namespace

QString ausCp1252(const std::string& text) { return QString::fromStdString(cp1252ZuUtf8(text)); }

bool inCp1252(QChar zeichen) { return zeichenNachCp1252(zeichen).has_value(); }

std::string nachCp1252(const QString& text)
{
    std::string aus;
    aus.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) aus += zeichenNachCp1252(c).value_or("?");
    return aus;
}

char dezimaltrenner() { return benutzerDezimaltrenner(); }

QString meldungsText(const Meldung& meldung)
{
    return QString::fromStdString(meldungsText(meldung, oberflaechenSprache()));
}

namespace {

std::deque<std::function<void(QDialog&)>>& wartendeHandler()
{
    static std::deque<std::function<void(QDialog&)>> handler;
    return handler;
}

}  // namespace

int dialogAusfuehren(QDialog& dialog)
{
    if (!wartendeHandler().empty()) {
        // Taken off the queue before exec(), so a dialog that the handler opens in turn gets the
        // next handler.
        auto handeln = std::move(wartendeHandler().front());
        wartendeHandler().pop_front();
        // Runs once exec() has shown the dialog and its event loop turns.
        QPointer<QDialog> ziel(&dialog);
        QTimer::singleShot(0, &dialog, [ziel, handeln = std::move(handeln)] {
            if (ziel) handeln(*ziel);
        });
    }
    return dialog.exec();
}

void dialogVorgeben(std::function<void(QDialog&)> handeln)
{
    if (handeln)
        wartendeHandler().push_back(std::move(handeln));
    else
        wartendeHandler().clear();
}

void zeigeFehler(const QString& meldung)
{
    // The full stop is added before the branch, so a recorded message equals the one in the box:
    // "Datei fehlt" becomes "Datei fehlt." in both.
    const QString text = meldung + QLatin1Char('.');
    if (anzeigen().fehler) {
        anzeigen().fehler(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, fehlerTitel, text, QMessageBox::Ok, QApplication::activeWindow());
    dialogAusfuehren(box);
}

void zeigeFehler(const Meldung& meldung) { zeigeFehler(meldungsText(meldung)); }

void gewaehlteZeileFolgen(const QItemSelectionModel& auswahl, QObject& empfaenger,
                          const std::function<void(int)>& zeigen)
{
    const auto melden = [&auswahl, zeigen] {
        // The current row need not be selected: a Ctrl+click can deselect it while it stays
        // current, and that reports -1.
        const QModelIndex i = auswahl.currentIndex();
        zeigen(i.isValid() && auswahl.isSelected(i) ? i.row() : -1);
    };
    // Selection and current index can change independently, so both signals are needed. One click
    // may report the same row twice, so `zeigen` must tolerate repeats.
    QObject::connect(&auswahl, &QItemSelectionModel::selectionChanged, &empfaenger, melden);
    QObject::connect(&auswahl, &QItemSelectionModel::currentChanged, &empfaenger, melden);
    melden();
}

void nachVorn(QWidget& fenster)
{
    // A minimised window comes back as it was.
    if (fenster.isMinimized()) fenster.setWindowState(fenster.windowState() & ~Qt::WindowMinimized);
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
}

void zeigeHinweis(const QString& meldung)
{
    if (anzeigen().hinweis) {
        anzeigen().hinweis(meldung);
        return;
    }
    QMessageBox box(QMessageBox::Warning, boxTitel(), meldung, QMessageBox::Ok, QApplication::activeWindow());
    dialogAusfuehren(box);
}

void zeigeHinweis(const Meldung& meldung) { zeigeHinweis(meldungsText(meldung)); }

QString boxTitel() { return QStringLiteral("Zellomat"); }

// Replaces both functions together; one left empty brings its box back.
void anzeigenVorgeben(Anzeigen a) { anzeigen() = std::move(a); }

namespace {
std::function<void()>& vorDialogHaken()
{
    static std::function<void()> haken;
    return haken;
}
}  // namespace

void vorEinemDialogSetzen(std::function<void()> vorher) { vorDialogHaken() = std::move(vorher); }

void vorEinemDialog()
{
    // Calling an empty std::function would throw, hence the test.
    if (vorDialogHaken()) vorDialogHaken()();
}
