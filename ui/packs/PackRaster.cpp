#include "ui/packs/PackRaster.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/tabelle/csv.h"
#include "core/tabelle/ergebnis.h"
#include "ui/packs/Ausgabe.h"
#include "ui/packs/Zellenmaler.h"
#include "ui/packs/packmodell.h"
#include "ui/gemeinsam/plattform.h"

namespace {

// A pack's values as one number; summed over the packs it does not depend
// on their order.
std::uint64_t packAbdruck(const zelle& p)
{
    const auto bits = [](float f) { return static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f)); };
    std::uint64_t h = std::hash<std::string>{}(p.nameRef());
    const auto mischen = [&h](std::uint64_t wert) { h = (h ^ wert) * 0x100000001B3ULL; };
    mischen(std::hash<std::string>{}(p.anbieterRef()));
    mischen(std::hash<std::string>{}(p.akkutypRef()));
    mischen(std::hash<std::string>{}(p.schaltungRef()));
    mischen(static_cast<std::uint64_t>(p.getKapazitaet()));
    for (const float f : {p.getGewicht(), p.getSpannung(), p.getRi(), p.getMaxStromDauer(), p.getMaxStromKurz(),
                          p.getPreis()})
        mischen(bits(f));
    return h;
}

// Whether texts that differ only in their digits are equally wide in this
// font: every digit as wide as the others, and no pair of a digit with a
// digit or a number's sign changing the width (kerning). Tables' fonts are
// made so; where one is not, every text is measured.
bool ziffernGleichBreit(const QFont& schrift)
{
    const QFontMetricsF masse(schrift);
    const qreal ziffer = masse.horizontalAdvance(QLatin1Char('0'));
    const QString zeichen = QStringLiteral("0123456789.,-+% ");
    for (const QChar a : zeichen) {
        const bool aZiffer = a.isDigit();
        if (aZiffer && masse.horizontalAdvance(a) != ziffer) return false;
        for (const QChar b : zeichen) {
            if (!aZiffer && !b.isDigit()) continue;
            const QString paar = QString(a) + b;
            if (masse.horizontalAdvance(paar) != masse.horizontalAdvance(a) + masse.horizontalAdvance(b)) return false;
        }
    }
    return true;
}

// The widths of a column's texts. Shaping a text costs more than a
// microsecond, thousands of them more than a frame; texts that differ only
// in their digits are measured once where the font allows it.
class TextBreiten {
public:
    TextBreiten(const QFontMetrics& masse, const QFont& schrift) : masse_(masse), gleich_(ziffernGleichBreit(schrift)) {}

    int breite(const QString& text)
    {
        if (!gleich_) return masse_.horizontalAdvance(text);
        QString form = text;
        for (QChar& c : form)
            if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) c = QLatin1Char('0');
        auto gemessen = breiten_.constFind(form);
        if (gemessen == breiten_.cend()) gemessen = breiten_.insert(form, masse_.horizontalAdvance(text));
        return *gemessen;
    }

private:
    const QFontMetrics& masse_;
    bool gleich_;
    QHash<QString, int> breiten_;
};

}  // namespace

PackRaster::PackRaster(QTableView& tabelle, PackModell& modell, QWidget& fenster)
    : QObject(&fenster), tabelle_(tabelle), modell_(modell), normalBreite_(tabelle.width())
{
    tabelle_.setModel(&modell_);
    QHeaderView* kopf = tabelle_.horizontalHeader();
    kopf->setSectionResizeMode(QHeaderView::Interactive);
    kopf->setSectionsClickable(false);
    kopf->setSectionsMovable(false);
    kopf->setStretchLastSection(false);
    kopf->setMinimumSectionSize(0);
    for (int s = 0; s < spaltenAnzahl; ++s) kopf->resizeSection(s, modell_.grundBreite(s, QFontMetrics(kopf->font())));
    tabelle_.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabelle_.setWordWrap(false);
    // A header click repaints the visible cells: one text layout each.
    tabelle_.setItemDelegate(new Zellenmaler(&tabelle_));
    // A width the user drags is the column's own from then on.
    connect(kopf, &QHeaderView::sectionResized, this, [this](int spalte, int, int) {
        if (!verteilt_ && spalte >= 0 && static_cast<std::size_t>(spalte) < zusatz_.size())
            zusatz_[static_cast<std::size_t>(spalte)] = 0;
    });

    // A mouse button released anywhere over the grid, header included.
    kopf->viewport()->installEventFilter(this);
    tabelle_.viewport()->installEventFilter(this);

    // Copying: Ctrl+C while the grid has the focus, and its context menu.
    // The menu opens on release (eventFilter), after the grid's own refresh,
    // so that a right click still sorts and refreshes.
    auto* kopierenAktion = new QAction(tr("Kopieren"), &fenster);
    kopierenAktion->setObjectName(QStringLiteral("kopieren1"));
    kopierenAktion->setShortcut(QKeySequence::Copy);
    kopierenAktion->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(kopierenAktion, &QAction::triggered, this, [this] { geschuetzt([this] { kopieren(false); }); });
    auto* allesKopieren = new QAction(tr("Alles kopieren"), &fenster);
    allesKopieren->setObjectName(QStringLiteral("allesKopieren1"));
    connect(allesKopieren, &QAction::triggered, this, [this] { geschuetzt([this] { kopieren(true); }); });
    tabelle_.addAction(kopierenAktion);
    kontextMenu_ = new QMenu(&fenster);
    kontextMenu_->setObjectName(QStringLiteral("TabellenMenu"));
    kontextMenu_->addAction(kopierenAktion);
    kontextMenu_->addAction(allesKopieren);
}

bool PackRaster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::Resize && objekt == tabelle_.viewport()) {
        breitenVerteilen();
    } else if (ereignis->type() == QEvent::MouseButtonRelease) {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        const QPoint pos = maus->position().toPoint();
        if (objekt == tabelle_.horizontalHeader()->viewport()) {
            const int spalte = tabelle_.horizontalHeader()->logicalIndexAt(pos);
            emit losgelassen(spalte, spalte < 0 ? -1 : 0);
        } else {
            const QModelIndex zelleDrunter = tabelle_.indexAt(pos);
            if (zelleDrunter.isValid())
                emit losgelassen(zelleDrunter.column(), zelleDrunter.row() + 1);
            else
                emit losgelassen(-1, -1);
            if (maus->button() == Qt::RightButton) kontextMenuZeigen(tabelle_.viewport()->mapToGlobal(pos));
        }
    } else if (ereignis->type() == QEvent::ContextMenu && objekt == tabelle_.viewport()) {
        // A mouse asks for the menu on press here; it opens on the release
        // above instead, which must reach the grid. The menu key opens it now.
        const auto* anfrage = static_cast<QContextMenuEvent*>(ereignis);
        if (anfrage->reason() != QContextMenuEvent::Mouse) kontextMenuZeigen(anfrage->globalPos());
        return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}

void PackRaster::fuellen(const Zellbestand& bestand, const TypFilter& filter)
{
    const PackAnsicht vorher = modell_.ansicht();
    modell_.fuellen(bestand, filter, dezimaltrenner());
    if (modell_.ansicht().packs != vorher.packs || modell_.ansicht().maxStrom != vorher.maxStrom)
        tabelle_.clearSelection();
    // The same packs in another order (a sort) show the same texts: their
    // widths need no new measuring. Otherwise they are measured again when
    // there is room to give (breitenVerteilen).
    const PackAnsicht& jetzt = modell_.ansicht();
    std::uint64_t abdruck = static_cast<std::uint64_t>(jetzt.maxStrom) * 0x9E3779B97F4A7C15ULL +
                            static_cast<std::uint64_t>(static_cast<unsigned char>(modell_.trenner()));
    for (const zelle& p : jetzt.packs) abdruck += packAbdruck(p);
    if (abdruck != bedarfAbdruck_) bedarf_.clear();
    bedarfAbdruck_ = abdruck;
    breitenVerteilen();
}

void PackRaster::zusatzEntfernen()
{
    QHeaderView* kopf = tabelle_.horizontalHeader();
    const bool vorher = std::exchange(verteilt_, true);
    for (std::size_t s = 0; s < zusatz_.size(); ++s) {
        if (zusatz_[s] == 0) continue;
        const int spalte = static_cast<int>(s);
        if (spalte < kopf->count()) kopf->resizeSection(spalte, std::max(0, kopf->sectionSize(spalte) - zusatz_[s]));
        zusatz_[s] = 0;
    }
    verteilt_ = vorher;
}

void PackRaster::bedarfMessen()
{
    const QHeaderView* kopf = tabelle_.horizontalHeader();
    const QFontMetrics masse(tabelle_.font());
    const QFontMetrics kopfMasse(kopf->font());
    // The cell's margins as the delegate draws them.
    const int rand = 2 * (tabelle_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tabelle_) + 1) + 2;
    const int kopfRand = 2 * kopf->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf) + 4;
    bedarf_.assign(static_cast<std::size_t>(modell_.columnCount()), 0);
    TextBreiten breiten(masse, tabelle_.font());
    std::vector<QString> texte;
    for (int s = 0; s < modell_.columnCount(); ++s) {
        int breite = kopfMasse.horizontalAdvance(modell_.headerData(s, Qt::Horizontal).toString()) + kopfRand;
        if (kopf->sectionSize(s) > 0) {
            // Measuring every text costs more than a frame for 1000 packs;
            // a text of less than two thirds of the most characters is
            // narrower in any usual font, so only the others are measured.
            texte.clear();
            qsizetype laengste = 0;
            for (int z = 0; z < modell_.ansicht().zeilen(); ++z) {
                QString text = modell_.data(modell_.index(z, s)).toString();
                laengste = std::max(laengste, text.size());
                if (3 * text.size() >= 2 * laengste) texte.push_back(std::move(text));
            }
            for (const QString& text : texte)
                if (3 * text.size() >= 2 * laengste) breite = std::max(breite, breiten.breite(text) + rand);
        }
        bedarf_[static_cast<std::size_t>(s)] = breite;
    }
}

void PackRaster::breitenVerteilen()
{
    if (verteilt_) return;
    QHeaderView* kopf = tabelle_.horizontalHeader();
    const int spalten = modell_.columnCount();
    zusatzEntfernen();
    zusatz_.assign(static_cast<std::size_t>(spalten), 0);
    // Only room the grid won by growing beyond its designed width: at that
    // size the columns keep their widths (and a release right of narrowed
    // ones stays beside the cells). Room first fills what the columns
    // overflow, then the rest is shared out.
    int frei = tabelle_.viewport()->width();
    for (int s = 0; s < spalten; ++s) frei -= kopf->sectionSize(s);
    frei = std::min(frei, tabelle_.width() - normalBreite_);
    if (frei <= 0) return;
    if (bedarf_.size() != zusatz_.size()) bedarfMessen();
    verteilt_ = true;
    std::vector<int> reihenfolge{spalteAnbieter};
    for (int s = 0; s < spalten; ++s)
        if (s != spalteAnbieter) reihenfolge.push_back(s);
    for (const int s : reihenfolge) {
        const int breite = kopf->sectionSize(s);
        if (breite == 0 || frei == 0) continue;  // a hidden column stays hidden
        const int mehr = std::min(frei, std::max(0, bedarf_[static_cast<std::size_t>(s)] - breite));
        zusatz_[static_cast<std::size_t>(s)] += mehr;
        frei -= mehr;
    }
    if (kopf->sectionSize(spalteAnbieter) > 0) zusatz_[spalteAnbieter] += frei;
    for (int s = 0; s < spalten; ++s) {
        if (zusatz_[static_cast<std::size_t>(s)] > 0)
            kopf->resizeSection(s, kopf->sectionSize(s) + zusatz_[static_cast<std::size_t>(s)]);
    }
    verteilt_ = false;
}

std::vector<int> PackRaster::sichtbareSpalten() const
{
    std::vector<int> spalten;
    for (int s = 0; s < modell_.columnCount(); ++s) {
        if (tabelle_.horizontalHeader()->sectionSize(s) > 0) spalten.push_back(modell_.tabellenSpalte(s));
    }
    return spalten;
}

void PackRaster::spalteZeigen(int spalte, bool sichtbar)
{
    zusatzEntfernen();
    QHeaderView* kopf = tabelle_.horizontalHeader();
    kopf->resizeSection(spalte, sichtbar ? modell_.grundBreite(spalte, QFontMetrics(kopf->font())) : 0);
    bedarf_.clear();  // a column shown again was not measured
    breitenVerteilen();
}

void PackRaster::weitereSpaltenSetzen(const std::vector<int>& spalten)
{
    const std::vector<int> vorher = modell_.weitereSpalten();
    zusatzEntfernen();
    modell_.weitereSpaltenSetzen(spalten);
    // The others keep the width the user gave them.
    QHeaderView* kopf = tabelle_.horizontalHeader();
    const QFontMetrics masse(kopf->font());
    for (int s = spaltenAnzahl; s < modell_.columnCount(); ++s) {
        const int spalte = modell_.tabellenSpalte(s);
        if (std::find(vorher.begin(), vorher.end(), spalte) != vorher.end()) continue;
        const QString text = modell_.headerData(s, Qt::Horizontal).toString();
        kopf->resizeSection(s, std::max(60, masse.horizontalAdvance(text) + 16));
    }
    bedarf_.clear();
    breitenVerteilen();
}

void PackRaster::nachOben() { tabelle_.scrollToTop(); }

void PackRaster::packZeigen(int zeile)
{
    if (zeile < 0 || zeile >= modell_.ansicht().zeilen()) return;
    const QModelIndex links = modell_.index(zeile, 0);
    tabelle_.selectionModel()->select(QItemSelection(links, modell_.index(zeile, spaltenAnzahl - 1)),
                                      QItemSelectionModel::ClearAndSelect);
    tabelle_.selectionModel()->setCurrentIndex(links, QItemSelectionModel::NoUpdate);
    tabelle_.scrollTo(links);
}

void PackRaster::kopieren(bool alles)
{
    std::vector<int> zeilen;
    if (!alles) {
        for (const QModelIndex& i : tabelle_.selectionModel()->selectedIndexes()) zeilen.push_back(i.row());
    }
    Ausgabe(modell_, sichtbareSpalten()).kopieren(std::move(zeilen));
}

void PackRaster::kontextMenuZeigen(const QPoint& global)
{
    const bool packsDa = modell_.ansicht().zeilen() > 0;
    for (QAction* a : kontextMenu_->actions()) a->setEnabled(packsDa);
    kontextMenu_->popup(global);
}
