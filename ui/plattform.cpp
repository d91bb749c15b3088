#include "ui/plattform.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QWidget>

#include "core/text1252.h"

namespace {

Anzeigen& anzeigen()
{
    static Anzeigen a;
    return a;
}

const QString titel = QStringLiteral("Zellomat1_2");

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

char dezimaltrenner()
{
    const QString p = QLocale::system().decimalPoint();
    return p.size() == 1 && p[0].unicode() < 0x80 ? static_cast<char>(p[0].unicode()) : '.';
}

QString plattformMeldung(const QString& deutsch)
{
    static const char* const feste[] = {
        QT_TRANSLATE_NOOP("Meldung", "Gleitkommadivision durch Null"),
        QT_TRANSLATE_NOOP("Meldung", "Ungültige Gleitkommaoperation"),
        QT_TRANSLATE_NOOP("Meldung", "Division durch Null"),
        QT_TRANSLATE_NOOP("Meldung", "Gleitkommaüberlauf"),
        QT_TRANSLATE_NOOP("Meldung", "Integerüberlauf"),
        QT_TRANSLATE_NOOP("Meldung", "Die Packtabelle ist voll: nur die ersten 1000 Packs wurden erzeugt."),
        QT_TRANSLATE_NOOP("Meldung", "Die Datei enthält mehr als 100 Zellen; nur die ersten 100 wurden geladen."),
        QT_TRANSLATE_NOOP("Meldung", "Der letzte Datensatz ist unvollständig und wurde nicht geladen."),
        QT_TRANSLATE_NOOP("Meldung", "Die Zellentabelle ist voll (100 Zellen)."),
        QT_TRANSLATE_NOOP("Meldung", "Datei oder Verzeichnis nicht gefunden"),
        QT_TRANSLATE_NOOP("Meldung", "Keine Berechtigung"),
        QT_TRANSLATE_NOOP("Meldung", "Kein freier Platz auf dem Gerät"),
        QT_TRANSLATE_NOOP("Meldung", "Speicherkontingent überschritten"),
        QT_TRANSLATE_NOOP("Meldung", "Die Datei ist zu groß"),
        QT_TRANSLATE_NOOP("Meldung", "Das Dateisystem ist nur lesbar"),
        QT_TRANSLATE_NOOP("Meldung", "Ist ein Verzeichnis"),
        QT_TRANSLATE_NOOP("Meldung", "Ein Teil des Pfades ist kein Verzeichnis"),
        QT_TRANSLATE_NOOP("Meldung", "Der Dateiname ist zu lang"),
        QT_TRANSLATE_NOOP("Meldung", "Ein-/Ausgabefehler"),
        QT_TRANSLATE_NOOP("Meldung", "Unbekannter Fehler"),
    };
    for (const char* fest : feste) {
        if (deutsch == QString::fromUtf8(fest)) return QCoreApplication::translate("Meldung", fest);
    }
    // Messages with a part of their own: the text that failed to convert, or
    // a file's name and the reason, which is translated on its own.
    struct Muster {
        const char* ausdruck;
        const char* vorlage;
    };
    static const Muster muster[] = {
        {"^'(.*)' ist kein gültiger Integerwert$", QT_TRANSLATE_NOOP("Meldung", "'%1' ist kein gültiger Integerwert")},
        {"^'(.*)' ist kein gültiger Gleitkommawert$",
         QT_TRANSLATE_NOOP("Meldung", "'%1' ist kein gültiger Gleitkommawert")},
        {"^Die Datei „(.*)“ kann nicht geöffnet werden: (.*)$",
         QT_TRANSLATE_NOOP("Meldung", "Die Datei „%1“ kann nicht geöffnet werden: %2")},
        {"^Die Datei „(.*)“ konnte nicht gespeichert werden: (.*)$",
         QT_TRANSLATE_NOOP("Meldung", "Die Datei „%1“ konnte nicht gespeichert werden: %2")},
    };
    for (const Muster& m : muster) {
        const QRegularExpression ausdruck(QString::fromUtf8(m.ausdruck),
                                          QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch treffer = ausdruck.match(deutsch);
        if (!treffer.hasMatch()) continue;
        const QString vorlage = QCoreApplication::translate("Meldung", m.vorlage);
        if (ausdruck.captureCount() == 1) return vorlage.arg(treffer.captured(1));
        // One pass over the template, so a "%2" in a file name stays as it is.
        return vorlage.arg(treffer.captured(1), plattformMeldung(treffer.captured(2)));
    }
    return deutsch;
}

void zeigeFehler(const QString& meldung)
{
    const QString text = plattformMeldung(meldung) + QLatin1Char('.');
    if (anzeigen().fehler) {
        anzeigen().fehler(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, titel, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void zeigeDateiFehler(QString meldung)
{
    if (meldung.endsWith(QLatin1Char('.'))) meldung.chop(1);
    zeigeFehler(meldung);
}

void nachVorn(QWidget& fenster)
{
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
}

void zeigeHinweis(const QString& roh)
{
    const QString meldung = plattformMeldung(roh);
    if (anzeigen().hinweis) {
        anzeigen().hinweis(meldung);
        return;
    }
    QMessageBox box(QMessageBox::Warning, titel, meldung, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void anzeigenSetzen(Anzeigen a) { anzeigen() = std::move(a); }
