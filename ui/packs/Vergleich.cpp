/*
 * Shows the packs of the model as points in a chart over two selectable columns, beside a list of
 * the packs whose rows front() returns, and writes the chart as a picture or prints it. A model
 * change or a new axis marks the view stale; it is rebuilt at once when visible, otherwise on the
 * next show. Chart and list identify a pack by its row in the model's view, so a row number only
 * means something until the next refill. A click in either only emits packGewaehlt; the mark
 * itself is set through packMarkieren, which keeps both in step.
 */
#include "ui/packs/Vergleich.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDate>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QSettings>

#include "datei/einstellungen.h"
#include <QSplitter>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/tabelle/pareto.h"
#include "core/text/spalten.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/diagramm/DiagrammAusgabe.h"
#include "ui/gemeinsam/Fensterplatz.h"
#include "ui/packs/packmodell.h"
#include "ui/gemeinsam/plattform.h"

namespace {

constexpr int vorgabeX = spalteGewicht;
constexpr int vorgabeY = spalteEntladezeit;
const QString namenSchluessel = QStringLiteral("Vergleich/namen");
const QString groesseSchluessel = QStringLiteral("Vergleich/bildGroesse");
const QSize vorgabeGroesse(1600, 1000);
// A name column wider than this is cut with an ellipsis; values never are.
constexpr int breitesterName = 220;
// Resolution the picture's scene is laid out for (a screen's).


void achsenAuswahl(QComboBox* box, int vorgabe)
{
    // Each entry carries its column number as data, which spalteX and spalteY read back. The
    // position in the box therefore does not matter, and the order of vergleichsSpalten can change
    // freely.
    for (int spalte : vergleichsSpalten) box->addItem(achsenTitel(spalte), spalte);
    box->setCurrentIndex(box->findData(vorgabe));
}

QIcon farbFeld(const QColor& farbe)
{
    QPixmap feld(10, 10);
    feld.fill(farbe);
    return QIcon(feld);
}

}  // namespace

TVergleich::TVergleich(const PackModell& modell, QWidget* parent) : QWidget(parent), modell_(modell)
{
    setObjectName(QStringLiteral("Vergleich"));
    setWindowFlag(Qt::Window);
    setWindowTitle(tr("Zellomat – Vergleich"));
    connect(&modell_, &PackModell::aktualisiert, this, &TVergleich::aktualisieren);

    xAchse_ = new QComboBox(this);
    xAchse_->setObjectName(QStringLiteral("cb_xAchse"));
    yAchse_ = new QComboBox(this);
    yAchse_->setObjectName(QStringLiteral("cb_yAchse"));
    // Filled before the change signals are connected further down: selecting the default would
    // otherwise start a redraw while chart and list do not exist yet.
    achsenAuswahl(xAchse_, vorgabeX);
    achsenAuswahl(yAchse_, vorgabeY);
    namen_ = new QCheckBox(tr("Namen zeigen"), this);
    namen_->setObjectName(QStringLiteral("cb_namen"));
    namen_->setChecked(Einstellungen::oeffnen().value(namenSchluessel, true).toBool());
    groesse_ = new QComboBox(this);
    groesse_->setObjectName(QStringLiteral("cb_bildGroesse"));
    for (const QSize& g : {QSize(800, 500), QSize(1200, 750), QSize(1600, 1000), QSize(2400, 1500), QSize(3200, 2000)})
        groesse_->addItem(QStringLiteral("%1 × %2").arg(g.width()).arg(g.height()), g);
    // A remembered size that is not among the entries gives -1 here and falls back to 1600 × 1000,
    // so the box never starts without a selection.
    const int gemerkt = groesse_->findData(Einstellungen::oeffnen().value(groesseSchluessel, vorgabeGroesse).toSize());
    groesse_->setCurrentIndex(gemerkt >= 0 ? gemerkt : groesse_->findData(vorgabeGroesse));
    groesse_->setToolTip(tr("Größe des gespeicherten Bildes in Pixeln"));
    bildKnopf_ = new QPushButton(tr("Bild speichern..."), this);
    bildKnopf_->setObjectName(QStringLiteral("pb_bildSpeichern"));
    druckKnopf_ = new QPushButton(tr("Drucken..."), this);
    druckKnopf_->setObjectName(QStringLiteral("pb_drucken"));

    // Axes and names above the chart, the picture and the print below it,
    // so the window's default width holds both rows.
    auto* oben = new QHBoxLayout;
    auto* xText = new QLabel(tr("X-Achse:"), this);
    xText->setBuddy(xAchse_);
    auto* yText = new QLabel(tr("Y-Achse:"), this);
    yText->setBuddy(yAchse_);
    oben->addWidget(xText);
    oben->addWidget(xAchse_);
    oben->addSpacing(12);
    oben->addWidget(yText);
    oben->addWidget(yAchse_);
    oben->addSpacing(12);
    oben->addWidget(namen_);
    oben->addStretch();
    auto* unten = new QHBoxLayout;
    auto* groesseText = new QLabel(tr("Bildgröße:"), this);
    groesseText->setBuddy(groesse_);
    unten->addStretch();
    unten->addWidget(groesseText);
    unten->addWidget(groesse_);
    unten->addWidget(bildKnopf_);
    unten->addSpacing(12);
    unten->addWidget(druckKnopf_);

    diagramm_ = new VergleichsDiagramm;
    // The check box got its stored state before its toggled signal was connected, so the chart has
    // to be told once by hand.
    diagramm_->namenZeigen(namen_->isChecked());
    connect(diagramm_, &VergleichsDiagramm::punktGeklickt, this, &TVergleich::packGewaehlt);
    connect(diagramm_, &VergleichsDiagramm::punktUeberfahren, this,
            [this](int zeile, bool drueber) { geschuetzt([&] { punktUeberfahren(zeile, drueber); }); });

    // The view takes ownership of the chart, which was created without a parent.
    ansicht_ = new QChartView(diagramm_, this);
    ansicht_->setObjectName(QStringLiteral("diagramm"));
    ansicht_->setRenderHint(QPainter::Antialiasing);
    // listeFuellen uses this minimum width as the limit when the list takes room from the chart.
    ansicht_->setMinimumSize(320, 240);

    liste_ = new QTreeWidget(this);
    liste_->setObjectName(QStringLiteral("frontListe"));
    liste_->setRootIsDecorated(false);
    liste_->setUniformRowHeights(true);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setColumnCount(4);
    liste_->header()->setStretchLastSection(false);
    liste_->setTextElideMode(Qt::ElideRight);
    connect(liste_, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Filling or marking the list changes its selection too. Without this guard such a change
        // would be reported as if the user had picked a pack.
        if (listeSetzen_) return;
        const QList<QTreeWidgetItem*> gewaehlt = liste_->selectedItems();
        if (!gewaehlt.isEmpty()) emit packGewaehlt(gewaehlt.constFirst()->data(0, Qt::UserRole).toInt());
    });

    teiler_ = new QSplitter(Qt::Horizontal, this);
    teiler_->addWidget(ansicht_);
    teiler_->addWidget(liste_);
    // When the window grows, the chart takes the new room and the list keeps its width.
    teiler_->setStretchFactor(0, 3);
    teiler_->setStretchFactor(1, 0);
    teiler_->setChildrenCollapsible(false);
    teiler_->setSizes({560, 340});

    auto* spalten = new QVBoxLayout(this);
    spalten->addLayout(oben);
    spalten->addWidget(teiler_, 1);
    spalten->addLayout(unten);

    // An axis change takes the same path as new data, because the chart's points and the list's
    // headings, values and tooltips all depend on the chosen columns.
    const auto neu = [this] { geschuetzt([&] { aktualisieren(); }); };
    connect(xAchse_, &QComboBox::currentIndexChanged, this, neu);
    connect(yAchse_, &QComboBox::currentIndexChanged, this, neu);
    connect(namen_, &QCheckBox::toggled, this, [this](bool an) {
        diagramm_->namenZeigen(an);
        Einstellungen::oeffnen().setValue(namenSchluessel, an);
    });
    connect(groesse_, &QComboBox::currentIndexChanged, this,
            [this] { Einstellungen::oeffnen().setValue(groesseSchluessel, bildGroesse()); });
    connect(bildKnopf_, &QPushButton::clicked, this, &TVergleich::bildSpeichernClick);
    connect(druckKnopf_, &QPushButton::clicked, this, &TVergleich::druckenClick);

    resize(900, 560);
    platz_ = std::make_unique<Fensterplatz>(*this, QStringLiteral("Vergleich/geometrie"));
}

// Defined here, where Fensterplatz is a complete type, as the smart pointer needs to delete it.
TVergleich::~TVergleich() = default;

int TVergleich::spalteX() const { return xAchse_->currentData().toInt(); }
int TVergleich::spalteY() const { return yAchse_->currentData().toInt(); }

QSize TVergleich::bildGroesse() const { return groesse_->currentData().toSize(); }

// While the window is hidden only the flag is set, so a series of model changes costs a single
// redraw when it is shown again.
void TVergleich::aktualisieren()
{
    veraltet_ = true;
    if (isVisible()) neuZeichnen();
}

void TVergleich::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    if (veraltet_) geschuetzt([&] { neuZeichnen(); });
}

void TVergleich::neuZeichnen()
{
    veraltet_ = false;
    diagramm_->fuellen(modell_.ansicht(), spalteX(), spalteY());
    // The mark is set after the refill so that it applies to the new points; listeFuellen ends by
    // marking the same row in the list.
    diagramm_->markieren(markiert_);
    listeFuellen();
}

void TVergleich::listeFuellen()
{
    const PackAnsicht& packs = modell_.ansicht();
    const char trenner = modell_.trenner();
    const int sx = spalteX();
    const int sy = spalteY();
    // Clearing the list can change its selection, so the guard goes up before clear().
    listeSetzen_ = true;
    liste_->setUpdatesEnabled(false);
    liste_->clear();
    liste_->setHeaderLabels({achsenTitel(spalteName), achsenTitel(spalteSchaltung), achsenTitel(sx), achsenTitel(sy)});
    QList<QTreeWidgetItem*> eintraege;
    eintraege.reserve(static_cast<qsizetype>(front().size()));
    for (int z : front()) {
        const zelle& pack = packs.packs[static_cast<std::size_t>(z)];
        auto* eintrag = new QTreeWidgetItem(QStringList{ausCp1252(pack.nameRef()), ausCp1252(pack.schaltungRef()),
                                                        ausCp1252(packs.text(z, sx, trenner)),
                                                        ausCp1252(packs.text(z, sy, trenner))});
        // The row in the model's view, not the position in this list: for front rows 2 and 7 the
        // second entry stores 7. Selecting and marking both rely on it.
        eintrag->setData(0, Qt::UserRole, z);
        eintrag->setIcon(0, farbFeld(typFarbe(typGruppe(pack.akkutypRef()))));
        eintrag->setTextAlignment(2, Qt::AlignRight);
        eintrag->setTextAlignment(3, Qt::AlignRight);
        const QString tipp = tooltipText(z);
        for (int s = 0; s < 4; ++s) eintrag->setToolTip(s, tipp);
        eintraege.append(eintrag);
    }
    liste_->addTopLevelItems(eintraege);

    // Every column as wide as its texts (a very long name is cut), and the
    // list as wide as its columns, so no value hides behind a scroll bar.
    int breite = 0;
    for (int s = 0; s < liste_->columnCount(); ++s) {
        liste_->resizeColumnToContents(s);
        if (s == 0 && liste_->columnWidth(0) > breitesterName) liste_->setColumnWidth(0, breitesterName);
        breite += liste_->columnWidth(s);
    }
    // Room for the vertical scroll bar is reserved whether or not it shows, so its appearance does
    // not cover the last column.
    breite += 2 * liste_->frameWidth() + liste_->verticalScrollBar()->sizeHint().width();
    // The chart gives up room down to its minimum; the first time the
    // chart takes what the list does not need.
    const QList<int> teile = teiler_->sizes();
    // With parts 560 and 340 and a needed width of 400, the list grows to 400 and the chart keeps
    // 500. A need of 250 shrinks the list to 250 the first time only; later a list that is wide
    // enough is left as the user set it.
    if (teile.size() == 2 && (teile[1] < breite || !listeBemessen_)) {
        const int gesamt = teile[0] + teile[1];
        // Of 900 pixels the list gets at most 580, since the chart keeps its 320.
        const int liste = std::min(breite, gesamt - ansicht_->minimumWidth());
        if (liste > teile[1] || !listeBemessen_) teiler_->setSizes({gesamt - liste, liste});
        // A splitter without any size yet does not count as fitted, so the first fitting is still
        // to come.
        listeBemessen_ = gesamt > 0;
    }
    liste_->setUpdatesEnabled(true);
    listeSetzen_ = false;
    listeMarkieren();
}

// Looks for the marked row among the entries' stored rows. A marked pack that is not in the list,
// or -1 for none, matches no entry and leaves the list without a selection.
void TVergleich::listeMarkieren()
{
    listeSetzen_ = true;
    QTreeWidgetItem* treffer = nullptr;
    for (int i = 0; i < liste_->topLevelItemCount() && treffer == nullptr; ++i) {
        QTreeWidgetItem* e = liste_->topLevelItem(i);
        if (e->data(0, Qt::UserRole).toInt() == markiert_) treffer = e;
    }
    if (treffer != nullptr) {
        liste_->setCurrentItem(treffer);
        liste_->scrollToItem(treffer);
    } else {
        liste_->clearSelection();
        // Qt keeps the current item apart from the selection, so both are reset.
        liste_->setCurrentItem(nullptr);
    }
    listeSetzen_ = false;
}

void TVergleich::auswahlFolgen(const QItemSelectionModel& auswahl)
{
    gewaehlteZeileFolgen(auswahl, *this, [this](int zeile) { packMarkieren(zeile); });
}

void TVergleich::packMarkieren(int zeile)
{
    geschuetzt([&] {
        // Any negative row becomes -1, which stands for no mark.
        markiert_ = std::max(zeile, -1);
        // Chart and list still show the old rows while stale, so the row is only remembered;
        // neuZeichnen applies it after the refill.
        if (veraltet_) return;
        diagramm_->markieren(markiert_);
        listeMarkieren();
    });
}

int TVergleich::zeileVon(const QScatterSeries* serie, const QPointF& punkt) const
{
    return diagramm_->zeileVon(serie, punkt);
}

QString TVergleich::tooltipText(int zeile) const
{
    const PackAnsicht& packs = modell_.ansicht();
    // A row outside the shown packs gives an empty text, and the tooltip then shows nothing.
    if (zeile < 0 || zeile >= packs.zeilen()) return {};
    const char trenner = modell_.trenner();
    const zelle& pack = packs.packs[static_cast<std::size_t>(zeile)];
    const auto wert = [&](int spalte) {
        return achsenTitel(spalte) + QStringLiteral(": ") + ausCp1252(packs.text(zeile, spalte, trenner));
    };
    return ausCp1252(pack.nameRef()) + QLatin1Char(' ') + ausCp1252(pack.schaltungRef()) + QLatin1Char('\n') +
           wert(spalteX()) + QLatin1Char('\n') + wert(spalteY());
}

void TVergleich::punktUeberfahren(int zeile, bool drueber)
{
    if (!drueber) {
        QToolTip::hideText();
        return;
    }
    if (zeile >= 0) QToolTip::showText(QCursor::pos(), tooltipText(zeile), ansicht_);
}

DiagrammTitel TVergleich::bildTitel() const
{
    // The title names Y over X. The inputs line stays empty when no eingaben_ function is set.
    return diagrammTitel(tr("%1 über %2").arg(achsenTitel(spalteY()), achsenTitel(spalteX())),
                         {eingaben_ ? eingaben_() : QString()});
}

DiagrammBauen TVergleich::bildBauen() const
{
    // Builds from the model rather than from the chart on screen, and reads axes, names and mark
    // when called, not when created. It captures this, so it must not outlive the window.
    return [this](double faktor) {
        return vergleichBauen(faktor, modell_.ansicht(), spalteX(), spalteY(), namen_->isChecked(), markiert_);
    };
}

bool TVergleich::bildSpeichern(const QString& pfad)
{
    return titelBildSchreiben(pfad, bildGroesse(), bildTitel(), bildBauen(), vergleichFertig);
}

void TVergleich::bildSpeichernClick()
{
    geschuetzt([this] {
        // The extension follows the chosen filter: "vergleich" becomes
        // "vergleich.svg" under the SVG filter.
        DateiDialog dialog(this, DateiDialog::Art::Speichern, {tr("PNG-Bild (*.png)"), tr("SVG-Bild (*.svg)")},
                           QStringLiteral("vergleich.png"), {}, tr("Bild speichern"));
        const QString pfad = dialog.waehlen();
        if (!pfad.isEmpty()) bildSpeichern(pfad);
    });
}

void TVergleich::drucken(QPrinter& drucker) const
{
    // Shares title and builder with the saved picture, but does not use the chosen picture size.
    titelSeiteZeichnen(drucker, bildTitel(), bildBauen(), vergleichFertig);
}

void TVergleich::druckenClick()
{
    geschuetzt([this] { druckvorschau(this, [this](QPrinter& p) { drucken(p); }); });
}
