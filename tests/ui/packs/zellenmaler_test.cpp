// The grid's cell painter: its short way draws the same pixels as the
// style's own, for plain, selected and focused cells, texts cut short in a
// narrow column, and the extra columns.

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QStyleOptionViewItem>

#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/packs/Zellenmaler.h"

namespace {

// Packs with names long enough to be cut short in a narrow column.
std::vector<zelle> malPacks()
{
    std::vector<zelle> packs;
    for (int i = 0; i < 40; ++i) {
        zelle p = testZelle("Zelle mit langem Namen " + std::to_string(i), 1.2F + 0.1F * static_cast<float>(i % 5),
                            1000 + 37 * i, 10.0F + static_cast<float>(i), i % 2 == 0 ? "NiMH" : "LiPo");
        p.setSchaltung(std::to_string(1 + i % 9) + "s1p");
        packs.push_back(p);
    }
    return packs;
}

}  // namespace

class ZellenmalerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FensterFixture> f;

    Zellenmaler* maler() const { return dynamic_cast<Zellenmaler*>(f->tabelle()->itemDelegate()); }
    QImage bild() const
    {
        f->tabelle()->viewport()->repaint();
        return f->tabelle()->viewport()->grab().toImage();
    }

private slots:
    void init()
    {
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->bereit);
    }
    void cleanup() { f.reset(); }

    void gleicheBilder_data()
    {
        QTest::addColumn<bool>("gewaehlt");
        QTest::addColumn<bool>("schmal");
        QTest::addColumn<bool>("weitere");
        QTest::newRow("schlicht") << false << false << false;
        QTest::newRow("gewählte Zeile mit Fokus") << true << false << false;
        QTest::newRow("gekürzte Namen") << false << true << false;
        QTest::newRow("weitere Spalten, gewählt") << true << false << true;
    }
    void gleicheBilder()
    {
        QFETCH(bool, gewaehlt);
        QFETCH(bool, schmal);
        QFETCH(bool, weitere);
        QVERIFY(maler() != nullptr);
        if (weitere) f->w<QAction>("mehrEnergie")->trigger();
        f->packsSetzen(malPacks());
        f->zelleLoslassen(1, 0);
        if (gewaehlt) {
            f->fenster->packZeigen(2);
            f->tabelle()->setFocus();
            f->tabelle()->setCurrentIndex(f->modell()->index(2, 3));
        }
        if (schmal) f->kopf()->resizeSection(0, 50);

        // The short way is taken here, so the comparison means something.
        QStyleOptionViewItem schlicht;
        schlicht.initFrom(f->tabelle()->viewport());
        schlicht.widget = f->tabelle();
        schlicht.rect = QRect(0, 0, 80, 30);
        schlicht.font = f->tabelle()->font();
        schlicht.state.setFlag(QStyle::State_HasFocus, false);
        QVERIFY(maler()->schnell(schlicht));

        // Layouts the grid has put off (column widths after a resize) are
        // done before either picture, so both show the same grid.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QImage kurz = bild();
        maler()->schnellErlauben(false);
        const QImage stil = bild();
        maler()->schnellErlauben(true);
        QCOMPARE(kurz.size(), stil.size());
        QVERIFY(kurz == stil);
        if (weitere) f->w<QAction>("mehrEnergie")->trigger();
    }
};

ZELLOMAT_QTEST(ZellenmalerTest)
#include "zellenmaler_test.moc"
