// The main window under a German locale (LANG and LC_ALL de_DE.UTF-8, set
// by CMake for this executable): numbers in the grid carry a decimal comma,
// and neither separator is a whole number in the inputs.

#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/testprogramm.h"

class HauptfensterDeutschTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FensterFixture> f;

private slots:
    void initTestCase() { QCOMPARE(dezimaltrenner(), ','); }
    void init()
    {
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->bereit);
    }
    void cleanup() { f.reset(); }

    void kommaInDerTabelle()
    {
        MeldungsRekorder rekorder;
        zelle z = testZelle("Zelle", 1.2F, 2000, 5.0F);
        z.setGewicht(12345.6F / 20);  // 12345.6 g in the 10s2p pack
        f->zellenSetzen({z});
        f->berechne();
        QVERIFY(rekorder.fehler.isEmpty());
        QCOMPARE(f->text(1, 4), QStringLiteral("8,4"));
        QCOMPARE(f->text(1, 9), QStringLiteral("42,0"));
        QCOMPARE(f->text(1, 10), QStringLiteral("10,5"));
        QCOMPARE(f->text(4, 3), QStringLiteral("12345,6"));
        QCOMPARE(f->text(1, 2), QStringLiteral("4000"));
    }

    void trennzeichenSindKeineGanzzahl_data()
    {
        QTest::addColumn<QString>("zeichen");
        QTest::newRow("Komma") << ",";
        QTest::newRow("Punkt") << ".";
    }

    void trennzeichenSindKeineGanzzahl()
    {
        QFETCH(QString, zeichen);
        QLineEdit* strom = f->feld("et_maxStrom");
        f->tippeUeber(strom, QStringLiteral("25"));
        QTest::keyClicks(strom, zeichen);
        QCOMPARE(strom->text(), QStringLiteral("10"));
    }
};

ZELLOMAT_QTEST(HauptfensterDeutschTest)
#include "hauptfenster_deutsch_test.moc"
