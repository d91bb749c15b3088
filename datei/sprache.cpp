#include "datei/sprache.h"

#include <QLocale>
#include <QStringList>

Sprache benutzerSprache()
{
    const QStringList sprachen = QLocale::system().uiLanguages();
    if (sprachen.isEmpty()) return Sprache::deutsch;
    return QLocale(sprachen.constFirst()).language() == QLocale::English ? Sprache::englisch : Sprache::deutsch;
}
