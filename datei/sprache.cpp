/*
 * Derives language and decimal mark from Qt's system locale, with German and the point as
 * fallbacks.
 */
#include "datei/sprache.h"

#include <QLocale>
#include <QStringList>

Sprache benutzerSprache()
{
    const QStringList sprachen = QLocale::system().uiLanguages();
    if (sprachen.isEmpty()) return Sprache::deutsch;
    return QLocale(sprachen.constFirst()).language() == QLocale::English ? Sprache::englisch : Sprache::deutsch;
}

char benutzerDezimaltrenner()
{
    const QString p = QLocale::system().decimalPoint();
    // The size test comes first, so p[0] is never read from an empty string.
    return p.size() == 1 && p[0].unicode() < 0x80 ? static_cast<char>(p[0].unicode()) : '.';
}
