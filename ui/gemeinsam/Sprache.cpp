/*
 * Derives the language of the windows from benutzerSprache() and loads the matching translation.
 * The helpers ask for the language at each call, whereas the translator is chosen once, when
 * spracheEinrichten runs.
 */
#include "ui/gemeinsam/Sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "datei/sprache.h"

bool englischeOberflaeche() { return benutzerSprache() == Sprache::englisch; }

Sprache oberflaechenSprache() { return benutzerSprache(); }

QString chemieAnzeige(Chemie c)
{
    // The view is passed with its length, so it needs no terminating zero; its bytes are read as
    // Latin-1.
    const std::string_view name = chemieName(c, oberflaechenSprache());
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

void spracheEinrichten(QCoreApplication& app)
{
    auto* uebersetzer = new QTranslator(&app);
    const bool geladen = englischeOberflaeche()
                             ? uebersetzer->load(QStringLiteral(":/i18n/zellomat_en.qm"))
                             : uebersetzer->load(QStringLiteral("qtbase_de"),
                                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Without the file the program speaks its source language.
    if (geladen)
        QCoreApplication::installTranslator(uebersetzer);
    else
        delete uebersetzer;
}
