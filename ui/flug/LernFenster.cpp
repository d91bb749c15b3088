/*
 * Shows one fit result in a dialog and writes its chart to a picture file. The constructor takes
 * over the result and builds everything from it once: chart, table of values, error line, notes
 * and buttons. Saving does not reuse the chart on screen but builds a second one from the same
 * stored result, so the result has to stay unchanged while the dialog lives. The dialog changes no
 * cell itself; it only ends as accepted or rejected.
 */
#include "ui/flug/LernFenster.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "ui/gemeinsam/DateiDialog.h"
#include "ui/diagramm/DiagrammAusgabe.h"
#include "ui/diagramm/Diagrammansicht.h"
#include "ui/flug/LernDiagramm.h"
#include "ui/gemeinsam/plattform.h"

TLernFenster::TLernFenster(LernErgebnis ergebnis, const QString& zellName, const QString& schaltung,
                           const QString& protokoll, QWidget* parent)
    : QDialog(parent), ergebnis_(std::move(ergebnis)), zellName_(zellName), schaltung_(schaltung), protokoll_(protokoll)
{
    setObjectName(QStringLiteral("LernFenster"));
    // Both names go into one arg call, so a name that itself contains "%2" is not filled in a
    // second time.
    setWindowTitle(tr("Aus Flugprotokoll lernen: %1 %2").arg(zellName_, schaltung_));
    auto* spalten = new QVBoxLayout(this);

    diagramm_ = new LernDiagramm;
    // Reads the member, because the parameter ergebnis has been moved from by now.
    diagramm_->fuellen(ergebnis_);
    auto* ansicht = new Diagrammansicht(diagramm_, this);
    ansicht->setObjectName(QStringLiteral("diagramm"));
    ansicht->setMinimumSize(640, 360);
    spalten->addWidget(ansicht, 1);

    // The fitted values beside the cell's.
    const QLocale ort;
    auto* werte = new QGridLayout;
    // Adds one label to the grid. Column 0 holds the captions and keeps the default alignment; the
    // number columns are right-aligned so that their digits line up. The object name lets a label
    // be found from outside with findChild.
    const auto zelle = [&](int zeile, int spalte, const QString& text, const QString& name = {}) {
        auto* l = new QLabel(text, this);
        if (!name.isEmpty()) l->setObjectName(name);
        if (spalte > 0) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        werte->addWidget(l, zeile, spalte);
    };
    const LernWerte& a = ergebnis_.zelle;
    const LernWerte& n = ergebnis_.werte;
    zelle(0, 1, tr("Zelle"));
    zelle(0, 2, tr("gelernt"));
    zelle(1, 0, tr("Ri [mΩ]"));
    // Times 1000 turns ohms into the milliohms of the caption: 0.0123 is shown as 12.3, with the
    // decimal sign of the default locale.
    zelle(1, 1, ort.toString(a.ri * 1000, 'f', 1), QStringLiteral("riZelle"));
    zelle(1, 2, ort.toString(n.ri * 1000, 'f', 1), QStringLiteral("riGelernt"));
    zelle(2, 0, tr("Kapazität [mAh]"));
    zelle(2, 1, ort.toString(a.kapazitaet, 'f', 0), QStringLiteral("kapazitaetZelle"));
    // An undetermined capacity is still shown, but marked, so that it is not mistaken for a fitted
    // one; the note further down gives the reason.
    zelle(2, 2,
          ergebnis_.kapazitaetBestimmt ? ort.toString(n.kapazitaet, 'f', 0)
                                       : tr("%1 (nicht bestimmt)").arg(ort.toString(n.kapazitaet, 'f', 0)),
          QStringLiteral("kapazitaetGelernt"));
    zelle(3, 0, tr("Ladung am Start [%]"));
    zelle(3, 1, ort.toString(a.start, 'f', 1), QStringLiteral("startZelle"));
    zelle(3, 2, ort.toString(n.start, 'f', 1), QStringLiteral("startGelernt"));
    // The empty column 3 takes the spare width, which keeps the numbers next to their captions in
    // a wide window.
    werte->setColumnStretch(3, 1);
    spalten->addLayout(werte);

    auto* abweichung = new QLabel(abweichungText(), this);
    abweichung->setObjectName(QStringLiteral("abweichung"));
    spalten->addWidget(abweichung);
    QString hinweis = tr("%1 Zeilen verglichen, %2 übersprungen.").arg(ergebnis_.zeilen).arg(ergebnis_.uebersprungen);
    if (!ergebnis_.kapazitaetBestimmt)
        hinweis += QLatin1Char(' ') +
                   tr("Das Protokoll entnimmt zu wenig Ladung, um die Kapazität zu bestimmen; sie bleibt.");
    auto* zeilen = new QLabel(hinweis, this);
    zeilen->setObjectName(QStringLiteral("zeilen"));
    zeilen->setWordWrap(true);
    spalten->addWidget(zeilen);

    auto* knoepfe = new QDialogButtonBox(this);
    auto* uebernehmen = knoepfe->addButton(tr("Übernehmen"), QDialogButtonBox::AcceptRole);
    uebernehmen->setObjectName(QStringLiteral("uebernehmen"));
    uebernehmen->setToolTip(tr("Ri und, wenn bestimmt, die Kapazität in die Zelle schreiben (rückgängig mit Strg+Z)"));
    // ActionRole triggers neither accepted nor rejected, so the dialog stays open after saving and
    // needs the separate clicked connection below.
    auto* bild = knoepfe->addButton(tr("Bild speichern..."), QDialogButtonBox::ActionRole);
    bild->setObjectName(QStringLiteral("bildSpeichern"));
    // The standard Close button has the reject role and therefore ends in QDialog::reject.
    auto* schliessen = knoepfe->addButton(QDialogButtonBox::Close);
    schliessen->setObjectName(QStringLiteral("schliessen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(bild, &QPushButton::clicked, this, [this] { geschuetzt([this] { bildSpeichernClick(); }); });
    spalten->addWidget(knoepfe);
    resize(900, 640);
}

// Used for the label in the dialog as well as for the picture's title, so both show the same
// rounded numbers.
QString TLernFenster::abweichungText() const
{
    const QLocale ort;
    return tr("Abweichung: %1 mV je Zelle vorher, %2 mV nachher")
        .arg(ort.toString(ergebnis_.fehlerVorher, 'f', 0), ort.toString(ergebnis_.fehlerNachher, 'f', 0));
}

DiagrammTitel TLernFenster::bildTitel() const
{
    return diagrammTitel(tr("Aus Flugprotokoll gelernt: %1 %2").arg(zellName_, schaltung_),
                         {protokoll_, abweichungText()});
}

bool TLernFenster::bildSpeichern(const QString& pfad)
{
    // The picture's size is fixed by bildGroesse, not taken from the window. The function passed
    // in builds a chart for the factor it is given: scaled first, then filled, so that the closing
    // layout in fuellen already works with the final sizes. It captures this and so needs the
    // dialog alive while it runs.
    return titelBildSchreiben(pfad, bildGroesse(), bildTitel(), [this](double faktor) {
        auto* diagramm = new LernDiagramm;
        diagramm->skalieren(faktor);
        diagramm->fuellen(ergebnis_);
        return diagramm;
    });
}

void TLernFenster::bildSpeichernClick()
{
    DateiDialog dialog(this, DateiDialog::Art::Speichern, {tr("PNG-Bild (*.png)"), tr("SVG-Bild (*.svg)")},
                       QStringLiteral("gelernt.png"), {}, tr("Bild speichern"));
    const QString pfad = dialog.waehlen();
    // An empty path means the user cancelled. The dialog has already added the extension and asked
    // before replacing a file.
    if (!pfad.isEmpty()) bildSpeichern(pfad);
}
