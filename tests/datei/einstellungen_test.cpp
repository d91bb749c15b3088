// Taking the settings of older versions into the one settings file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "datei/einstellungen.h"

namespace {

using Schluessel = std::map<std::string, std::string>;

// Adds to a file that already exists: keys not named in werte stay. The QSettings destructor
// writes pending changes out, so the file is complete on return.
void schreiben(const QString& pfad, const Schluessel& werte)
{
    QSettings s(pfad, QSettings::IniFormat);
    for (const auto& [k, v] : werte) s.setValue(QString::fromStdString(k), QString::fromStdString(v));
}

// Turns each value into text, so a number 3 compares as "3". Keys carry their group, as in "a/b".
Schluessel lesen(const QString& pfad)
{
    const QSettings s(pfad, QSettings::IniFormat);
    Schluessel aus;
    for (const QString& k : s.allKeys()) aus[k.toStdString()] = s.value(k).toString().toStdString();
    return aus;
}

// Gives an empty array for a missing file or a folder too, so the comparison before and after also
// works when there is no old file to read.
QByteArray bytes(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

enum class Alt { fehlt, vorhanden, unlesbar };

// altWerte reaches the disk just for Alt::vorhanden. kopiert is the return value of
// altesUebernehmen and leaves out the version mark: "nurAlt" copies 2 keys, yet erwartet lists 3.
struct Fall {
    const char* name;
    Alt alt;
    Schluessel altWerte;
    std::optional<Schluessel> neuWerte;  // nothing: no new file yet
    int kopiert;
    Schluessel erwartet;  // the new file afterwards
};

class Uebernahme : public testing::TestWithParam<Fall> {};

TEST_P(Uebernahme, KopiertFehlendeSchluesselEinmal)
{
    const Fall& f = GetParam();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString neu = ordner.filePath(QStringLiteral("zellomat/zellomat.conf"));
    const QString alt = ordner.filePath(QStringLiteral("Zellomat/Zellomat.conf"));
    // Has to come before altesUebernehmen, which takes no target path and writes to the one set
    // here.
    Einstellungen::pfadVorgeben(neu);
    if (f.alt == Alt::vorhanden) schreiben(alt, f.altWerte);
    // A folder where the file should be: nothing to read.
    if (f.alt == Alt::unlesbar) {
        ASSERT_TRUE(QDir().mkpath(alt));
    }
    if (f.neuWerte) schreiben(neu, *f.neuWerte);
    const QByteArray altVorher = bytes(alt);

    EXPECT_EQ(Einstellungen::altesUebernehmen(alt), f.kopiert);
    EXPECT_EQ(lesen(neu), f.erwartet);
    EXPECT_EQ(bytes(alt), altVorher);

    // A second start copies nothing more, even keys the old file gained or
    // the new one lost since.
    if (f.alt == Alt::vorhanden) {
        // The old keys stay and one is added. The new file carries einstellungen/version by now,
        // so the call must return 0 and leave the new file as it was.
        schreiben(alt, {{"spaeter/neu", "1"}});
        EXPECT_EQ(Einstellungen::altesUebernehmen(alt), 0);
        EXPECT_EQ(lesen(neu), f.erwartet);
    }
    // The path outlives the test, so it is reset; an empty one brings back the default.
    Einstellungen::pfadVorgeben({});
}

const Schluessel altStand = {{"annahmen/verbindungMilliohm", "2"}, {"Vergleich/namen", "false"}};

// "nurNeu" gets the version mark although nothing was copied: a missing old file counts as
// settled, an unreadable one does not. In "beide" just Vergleich/namen is new, hence 1.
INSTANTIATE_TEST_SUITE_P(
    Einstellungen, Uebernahme,
    testing::Values(
        Fall{"nurAlt", Alt::vorhanden, altStand, std::nullopt, 2,
             {{"annahmen/verbindungMilliohm", "2"}, {"Vergleich/namen", "false"}, {"einstellungen/version", "2"}}},
        Fall{"nurNeu", Alt::fehlt, {}, Schluessel{{"zuletzt/ordner", "/tmp"}}, 0,
             {{"zuletzt/ordner", "/tmp"}, {"einstellungen/version", "2"}}},
        // A key in both keeps the new file's value.
        Fall{"beide", Alt::vorhanden, altStand,
             Schluessel{{"annahmen/verbindungMilliohm", "5"}, {"zuletzt/ordner", "/tmp"}}, 1,
             {{"annahmen/verbindungMilliohm", "5"},
              {"Vergleich/namen", "false"},
              {"zuletzt/ordner", "/tmp"},
              {"einstellungen/version", "2"}}},
        // Nothing copied and no mark: the next start tries again.
        Fall{"altUnlesbar", Alt::unlesbar, {}, Schluessel{{"zuletzt/ordner", "/tmp"}}, 0,
             {{"zuletzt/ordner", "/tmp"}}}),
    [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// Plays two starts. The first meets a folder at the old path and returns 0; the second meets a
// real file there and copies both keys of altStand. A mark left by the first start would make the
// second return 0.
TEST(Einstellungen, UnlesbareAlteDateiWirdBeimNaechstenStartUebernommen)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString neu = ordner.filePath(QStringLiteral("neu.conf"));
    const QString alt = ordner.filePath(QStringLiteral("alt.conf"));
    Einstellungen::pfadVorgeben(neu);
    ASSERT_TRUE(QDir().mkpath(alt));
    EXPECT_EQ(Einstellungen::altesUebernehmen(alt), 0);
    // The folder has to go first, or schreiben could not create a file of the same name.
    ASSERT_TRUE(QDir(alt).removeRecursively());
    schreiben(alt, altStand);
    EXPECT_EQ(Einstellungen::altesUebernehmen(alt), 2);
    EXPECT_EQ(lesen(neu).at("einstellungen/version"), "2");
    Einstellungen::pfadVorgeben({});
}

TEST(Einstellungen, JedeEinstellungGehtInDieEineDatei)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("z.conf"));
    Einstellungen::pfadVorgeben(pfad);
    EXPECT_EQ(Einstellungen::pfad(), pfad);
    Einstellungen::oeffnen().setValue(QStringLiteral("a/b"), 3);
    EXPECT_EQ(lesen(pfad), (Schluessel{{"a/b", "3"}}));
    Einstellungen::pfadVorgeben({});
    EXPECT_TRUE(Einstellungen::pfad().endsWith(QStringLiteral("/zellomat/zellomat.conf")));
}

}  // namespace
