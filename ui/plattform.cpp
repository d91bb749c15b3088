/*
 * Converts text between Qt's strings and Windows-1252, and shows errors and hints to the user.
 * Both kinds of message first look for a handler set by anzeigenSetzen() and open a modal message
 * box only without one. The overloads for a Meldung put it into the UI's language and pass it on
 * to the text versions.
 */
#include "ui/plattform.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "core/text1252.h"
#include "datei/sprache.h"
#include "ui/Sprache.h"

namespace {

Anzeigen& anzeigen()
{
    // Created on first use, so it doesn't depend on the order in which other files' static objects
    // are built.
    static Anzeigen a;
    return a;
}

const QString titel = QStringLiteral("Zellomat1_2");

std::optional<std::string> zeichenNachCp1252(QChar zeichen)
{
    // Half of a surrogate pair is no character by itself, so an emoji, being two halves, becomes
    // two question marks in nachCp1252().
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
    // Converting character by character limits a failure to the one character it concerns.
    for (const QChar c : text) aus += zeichenNachCp1252(c).value_or("?");
    return aus;
}

char dezimaltrenner() { return benutzerDezimaltrenner(); }

QString meldungsText(const Meldung& meldung)
{
    return QString::fromStdString(meldungsText(meldung, oberflaechenSprache()));
}

void zeigeFehler(const QString& meldung)
{
    // The full stop is added here, so callers pass the sentence without one; zeigeHinweis() shows
    // its text unchanged.
    const QString text = meldung + QLatin1Char('.');
    if (anzeigen().fehler) {
        anzeigen().fehler(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, titel, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void zeigeFehler(const Meldung& meldung) { zeigeFehler(meldungsText(meldung)); }

void nachVorn(QWidget& fenster)
{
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
    QMessageBox box(QMessageBox::Warning, titel, meldung, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void zeigeHinweis(const Meldung& meldung) { zeigeHinweis(meldungsText(meldung)); }

void anzeigenSetzen(Anzeigen a) { anzeigen() = std::move(a); }
