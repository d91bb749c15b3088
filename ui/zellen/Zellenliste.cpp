/*
 * Shows all cells in a sortable table window and reports the user's wishes as signals. ZellModell
 * holds a copy of the cells, and a proxy sorts it for the view without changing its order. Every
 * row number that leaves the window is therefore mapped back to the model, so that it counts in
 * the order of the cells passed to zellenZeigen. Editing, pasting and deleting are only signalled;
 * copying is done here.
 */
#include "ui/zellen/Zellenliste.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/text/zahlen.h"
#include "core/zellen/zellcsv.h"
#include "ui/gemeinsam/Fensterplatz.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/gemeinsam/plattform.h"

namespace {


// Sorts numbers as numbers and texts byte by byte, as the program compares names.
constexpr int sortierRolle = Qt::UserRole;

}  // namespace

ZellModell::ZellModell(QObject* parent) : QAbstractTableModel(parent) {}

// The reset makes all existing indexes invalid and clears the view's selection, so whoever wants
// to keep the current row must note it beforehand.
void ZellModell::setZellen(std::span<const zelle> zellen)
{
    beginResetModel();
    zellen_.assign(zellen.begin(), zellen.end());
    endResetModel();
}

int ZellModell::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows; a valid parent must give 0, or views would take the cells for a
    // tree.
    return parent.isValid() ? 0 : static_cast<int>(zellen_.size());
}

int ZellModell::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : zellFelder; }

QVariant ZellModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= zellFelder) return {};
    const zelle& z = zellen_[static_cast<std::size_t>(index.row())];
    const int feld = index.column();
    if (role == Qt::TextAlignmentRole) {
        // Name, supplier and battery type are texts and stand on the left, the numbers on the
        // right.
        const bool text = feld == 0 || feld == 8 || feld == 9;
        return QVariant::fromValue(Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight));
    }
    if (role != Qt::DisplayRole && role != sortierRolle) return {};
    const char trenner = dezimaltrenner();
    // For sorting the plain number is returned, since as texts "10,0" would come before "9,0". For
    // display the number gets the fixed decimal places and the program's decimal mark.
    const auto zahl = [&](float wert, int stellen) -> QVariant {
        if (role == sortierRolle) return static_cast<double>(wert);
        return ausCp1252(zellZahl(wert, stellen, trenner));
    };
    const auto text = [&](const std::string& t) -> QVariant {
        // Byte order of code page 1252, as the save sorts names.
        if (role == sortierRolle) return QByteArray::fromStdString(t);
        return ausCp1252(t);
    };
    switch (feld) {
    case 0: return text(z.nameRef());
    case 1: return zahl(z.getGewicht(), 1);
    case 2: return zahl(z.getSpannung(), 1);
    case 3: return role == sortierRolle ? QVariant(z.getKapazitaet()) : QVariant(QString::number(z.getKapazitaet()));
    case 4: return zahl(z.getRi(), 4);
    case 5: return zahl(z.getMaxStromDauer(), 1);
    case 6: return zahl(z.getMaxStromKurz(), 1);
    case 7: return zahl(z.getPreis(), 1);
    case 8: return text(z.anbieterRef());
    default: return text(z.akkutypRef());
    }
}

QVariant ZellModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    // The proxy translates the section to the model's row, so a cell keeps its number when the
    // table is sorted.
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= zellFelder) return {};
    return QString::fromStdString(zellKoepfe(oberflaechenSprache())[static_cast<std::size_t>(section)]);
}

Zellenliste::Zellenliste(QWidget* parent)
    : QWidget(parent, Qt::Window), modell_(new ZellModell(this)), sortierung_(new QSortFilterProxyModel(this)),
      tabelle_(new QTableView(this))
{
    setObjectName(QStringLiteral("Zellenliste"));
    sortierung_->setSourceModel(modell_);
    // Without this role the proxy would compare the displayed texts.
    sortierung_->setSortRole(sortierRolle);
    tabelle_->setObjectName(QStringLiteral("zellenTabelle"));
    tabelle_->setModel(sortierung_);
    tabelle_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Switching sorting on sorts at once by the header's current column, so the indicator and the
    // proxy are set back to -1 straight afterwards.
    tabelle_->setSortingEnabled(true);
    // Unsorted until the user clicks a header: the order of the file.
    tabelle_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    sortierung_->sort(-1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabelle_);
    tabelle_->installEventFilter(this);
    connect(tabelle_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // The index comes from the sorted view, whose row may differ from the cell's position in
        // the model.
        if (index.isValid()) emit bearbeiten(sortierung_->mapToSource(index).row());
    });
    resize(760, 360);
    platz_ = std::make_unique<Fensterplatz>(*this, QStringLiteral("Zellenliste/geometrie"));
    titelSetzen();
}

Zellenliste::~Zellenliste() = default;

void Zellenliste::zellenZeigen(std::span<const zelle> zellen)
{
    // Read before setZellen, because the model reset discards the current index.
    const int aktuell = aktuelleZelle();
    modell_->setZellen(zellen);
    tabelle_->resizeColumnsToContents();
    // Restores the position, not the cell: if cell 2 was deleted, the one that moved up to 2 is
    // selected. If the last cell was deleted, its old index is out of range and nothing is
    // selected.
    if (aktuell >= 0 && aktuell < modell_->rowCount())
        tabelle_->selectRow(sortierung_->mapFromSource(modell_->index(aktuell, 0)).row());
    titelSetzen();
}

std::vector<int> Zellenliste::auswahl() const
{
    std::vector<int> aus;
    for (const QModelIndex& i : tabelle_->selectionModel()->selectedRows())
        aus.push_back(sortierung_->mapToSource(i).row());
    // The selection follows the view and the order of the clicks. Sorting the model rows, say 7, 2
    // to 2, 7, gives callers the order of the table passed in.
    std::sort(aus.begin(), aus.end());
    return aus;
}

int Zellenliste::aktuelleZelle() const
{
    const QModelIndex i = tabelle_->currentIndex();
    // The current cell is the single one with the focus, unlike auswahl(), which gives all
    // selected rows; -1 means there is none.
    return i.isValid() ? sortierung_->mapToSource(i).row() : -1;
}

QString Zellenliste::auswahlAlsText() const
{
    std::vector<zelle> gewaehlt;
    for (const int i : auswahl()) gewaehlt.push_back(modell_->zellen()[static_cast<std::size_t>(i)]);
    return QString::fromStdString(zellenAlsText(gewaehlt, dezimaltrenner(), oberflaechenSprache()));
}

void Zellenliste::kopieren()
{
    // With nothing selected the clipboard keeps its content instead of being overwritten.
    if (auswahl().empty()) return;
    QApplication::clipboard()->setText(auswahlAlsText());
}

bool Zellenliste::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The view would copy only the current field and swallow Return: the
    // list's keys are taken before it sees them.
    if (objekt != tabelle_ || ereignis->type() != QEvent::KeyPress) return QWidget::eventFilter(objekt, ereignis);
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    // True means that the key is consumed and the view does not see it. Only the last branch below
    // sets it to false.
    bool genommen = true;
    geschuetzt([&] {
        if (taste->matches(QKeySequence::Copy)) {
            kopieren();
        } else if (taste->matches(QKeySequence::Paste)) {
            // The text is passed on unchecked; reading it as cells is left to the receiver.
            emit einfuegen(QApplication::clipboard()->text());
        } else if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
            // Without a current cell nothing is signalled, but the key is still consumed.
            if (aktuelleZelle() >= 0) emit bearbeiten(aktuelleZelle());
        } else if (taste->key() == Qt::Key_Delete && taste->modifiers() == Qt::NoModifier) {
            // Concerns the current cell only, even if several rows are selected. Delete with a
            // modifier key goes on to the view.
            if (aktuelleZelle() >= 0) emit loeschen(aktuelleZelle());
        } else {
            // Keys such as the arrows go on to the view, which needs them for moving around.
            genommen = false;
        }
    });
    return genommen;
}

void Zellenliste::titelSetzen()
{
    const int anzahl = modell_->rowCount();
    // Only exactly one cell takes the singular; an empty list reads "0 Zellen".
    const QString zahl = anzahl == 1 ? tr("1 Zelle") : tr("%1 Zellen").arg(anzahl);
    setWindowTitle(tr("Zellomat – Zellen") + QStringLiteral(" (") + zahl + QStringLiteral(")"));
}
