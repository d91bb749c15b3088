#include "datei/zelldateiladen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString daten = QStringLiteral(ZELLOMAT_TESTDATEN "/cli/");

// Writes the bytes to a fresh file and returns its path.
QString dateiMit(const QTemporaryDir& ordner, const QByteArray& inhalt)
{
    const QString pfad = ordner.filePath(QStringLiteral("zellen.txt"));
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) ADD_FAILURE() << "nicht geschrieben";
    return pfad;
}

TEST(ZelldateiLaden, PunktvarianteOhneWarnung)
{
    const Zelldateiladung l = zelldateiLaden(daten + QStringLiteral("punkt.txt"), ',');
    ASSERT_TRUE(l.geladen()) << l.fehler.toStdString();
    EXPECT_FALSE(l.gelesen->kommaFormat);
    ASSERT_EQ(l.gelesen->zellen.size(), 3U);
    EXPECT_EQ(l.gelesen->zellen[0].getName(), "Sanyo 2400");
    EXPECT_TRUE(l.warnungen.isEmpty());
    EXPECT_TRUE(l.fehler.isEmpty());
}

// The comma variant follows the separator given: with "," it loads, with
// "." its first number refuses the whole file.
TEST(ZelldateiLaden, KommavarianteMitDemGegebenenTrenner)
{
    const QString pfad = daten + QStringLiteral("komma.txt");
    const Zelldateiladung komma = zelldateiLaden(pfad, ',');
    ASSERT_TRUE(komma.geladen()) << komma.fehler.toStdString();
    EXPECT_TRUE(komma.gelesen->kommaFormat);
    ASSERT_EQ(komma.gelesen->zellen.size(), 2U);
    EXPECT_EQ(komma.gelesen->zellen[0].getGewicht(), 50.5F);

    const Zelldateiladung punkt = zelldateiLaden(pfad, '.');
    EXPECT_FALSE(punkt.geladen());
    EXPECT_TRUE(punkt.fehler.startsWith(QStringLiteral("'50,5' ist kein gültiger Gleitkommawert")))
        << punkt.fehler.toStdString();
}

TEST(ZelldateiLaden, WarnungenInUtf16MitPunkt)
{
    const Zelldateiladung l = zelldateiLaden(daten + QStringLiteral("unvollstaendig.txt"), '.');
    ASSERT_TRUE(l.geladen());
    EXPECT_EQ(l.warnungen,
              QStringList{QStringLiteral("Der letzte Datensatz ist unvollständig und wurde nicht geladen.")});
    EXPECT_EQ(l.gelesen->warnungen.size(), 1U);
}

// Every refusal: the message without its full stop, and no cells.
TEST(ZelldateiLaden, Verweigert)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt.txt"));
    const QString leer = dateiMit(ordner, QByteArray("nur Text\r\n"));
    struct Fall {
        QString pfad;
        QString fehler;
    };
    const Fall faelle[] = {
        {fehlt, QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden: Datei oder Verzeichnis nicht gefunden")
                    .arg(fehlt)},
        {ordner.path(), QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden: Ist ein Verzeichnis").arg(ordner.path())},
        {leer, QStringLiteral("Die Datei „%1“ enthält keine Zellen").arg(leer)},
        {daten + QStringLiteral("umwandlungsfehler.txt"), QStringLiteral("'viel' ist kein gültiger Integerwert")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        const Zelldateiladung l = zelldateiLaden(f.pfad, '.');
        EXPECT_FALSE(l.geladen());
        EXPECT_TRUE(l.warnungen.isEmpty());
        EXPECT_EQ(l.fehler.toStdString(), f.fehler.toStdString());
    }
}

}  // namespace
