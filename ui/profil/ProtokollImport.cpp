#include "ui/profil/ProtokollImport.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/gemeinsam/plattform.h"

namespace {

std::function<bool(ProtokollImportDialog&)>& protokollAntwort()
{
    static std::function<bool(ProtokollImportDialog&)> antwort;
    return antwort;
}

QString feldText(ProtokollFeld f)
{
    switch (f) {
    case ProtokollFeld::keines: break;
    case ProtokollFeld::zeitS: return ProtokollImportDialog::tr("Zeit [s]");
    case ProtokollFeld::zeitMs: return ProtokollImportDialog::tr("Zeit [ms]");
    case ProtokollFeld::stromA: return ProtokollImportDialog::tr("Strom [A]");
    case ProtokollFeld::stromMa: return ProtokollImportDialog::tr("Strom [mA]");
    case ProtokollFeld::spannungV: return ProtokollImportDialog::tr("Spannung [V]");
    case ProtokollFeld::spannungMv: return ProtokollImportDialog::tr("Spannung [mV]");
    }
    return ProtokollImportDialog::tr("nicht übernehmen");
}

QString status(const ProtokollErgebnis& e)
{
    const QString zeilen = e.uebernommen == 1 ? ProtokollImportDialog::tr("1 Zeile übernommen")
                                              : ProtokollImportDialog::tr("%1 Zeilen übernommen").arg(e.uebernommen);
    return ProtokollImportDialog::tr("%1, %2 übersprungen").arg(zeilen).arg(e.uebersprungen);
}

}  // namespace

ProtokollImportDialog::ProtokollImportDialog(ZellCsv csv, QWidget* owner) : QDialog(owner), csv_(std::move(csv))
{
    setObjectName(QStringLiteral("ProtokollImportDialog"));
    setWindowTitle(tr("Profil aus Flugprotokoll"));
    zuordnung_ = protokollZuordnung(csv_);
    auto* layout = new QVBoxLayout(this);

    // Row 0 holds the combo boxes, the rows below the first records.
    const int spalten = csv_.spalten;
    const int zeilen = std::min(vorschauZeilen, static_cast<int>(csv_.saetze.size()));
    vorschau_ = new QTableWidget(zeilen + 1, spalten, this);
    vorschau_->setObjectName(QStringLiteral("vorschau"));
    vorschau_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList koepfe;
    for (int s = 0; s < spalten; ++s) koepfe << QString::fromStdString(csv_.kopf[static_cast<std::size_t>(s)]);
    vorschau_->setHorizontalHeaderLabels(koepfe);
    QStringList zeilenKoepfe{tr("Inhalt")};
    for (int r = 0; r < zeilen; ++r) zeilenKoepfe << QString::number(csv_.saetze[static_cast<std::size_t>(r)].zeile);
    vorschau_->setVerticalHeaderLabels(zeilenKoepfe);
    for (int s = 0; s < spalten; ++s) {
        auto* box = new QComboBox(vorschau_);
        box->setObjectName(QStringLiteral("zuordnung%1").arg(s));
        for (int f = 0; f < protokollFelder; ++f) box->addItem(feldText(static_cast<ProtokollFeld>(f)), f);
        box->setCurrentIndex(box->findData(static_cast<int>(zuordnung_[static_cast<std::size_t>(s)])));
        vorschau_->setCellWidget(0, s, box);
        felder_.push_back(box);
        connect(box, &QComboBox::activated, this, [this, s, box](int) {
            geschuetzt([&] { spalteZuordnen(s, static_cast<ProtokollFeld>(box->currentData().toInt())); });
        });
    }
    for (int r = 0; r < zeilen; ++r) {
        const CsvSatz& satz = csv_.saetze[static_cast<std::size_t>(r)];
        for (int s = 0; s < spalten && s < static_cast<int>(satz.felder.size()); ++s)
            vorschau_->setItem(r + 1, s,
                               new QTableWidgetItem(QString::fromStdString(satz.felder[static_cast<std::size_t>(s)])));
    }
    vorschau_->resizeColumnsToContents();
    layout->addWidget(vorschau_, 1);

    auto* wahl = new QHBoxLayout;
    auto* gruppe = new QButtonGroup(this);
    alsStrom_ = new QRadioButton(tr("als Strom"), this);
    alsStrom_->setObjectName(QStringLiteral("alsStrom"));
    alsStrom_->setToolTip(tr("Jeder Abschnitt trägt den gemessenen Strom."));
    alsLeistung_ = new QRadioButton(tr("als Leistung"), this);
    alsLeistung_->setObjectName(QStringLiteral("alsLeistung"));
    alsLeistung_->setToolTip(tr("Spannung × Strom: passt besser auf ein anderes Pack. Braucht eine Spannungsspalte."));
    gruppe->addButton(alsStrom_);
    gruppe->addButton(alsLeistung_);
    alsStrom_->setChecked(true);
    wahl->addWidget(alsStrom_);
    wahl->addWidget(alsLeistung_);
    wahl->addStretch();
    layout->addLayout(wahl);
    connect(alsLeistung_, &QRadioButton::toggled, this, [this](bool) { geschuetzt([&] { neuLesen(); }); });

    zusammenfassung_ = new QLabel(this);
    zusammenfassung_->setObjectName(QStringLiteral("zusammenfassung"));
    zusammenfassung_->setWordWrap(true);
    layout->addWidget(zusammenfassung_);

    knoepfe_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe_->setObjectName(QStringLiteral("knoepfe"));
    knoepfe_->button(QDialogButtonBox::Ok)->setText(tr("Übernehmen"));
    knoepfe_->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(knoepfe_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe_);
    resize(640, 480);
    neuLesen();
}

ProtokollLast ProtokollImportDialog::last() const
{
    return alsLeistung_->isChecked() ? ProtokollLast::leistung : ProtokollLast::strom;
}

void ProtokollImportDialog::spalteZuordnen(int spalte, ProtokollFeld feld)
{
    // A quantity comes from one column: the column that had it gives it up.
    const int groesse = protokollGroesse(feld);
    for (std::size_t s = 0; s < zuordnung_.size(); ++s) {
        if (groesse >= 0 && static_cast<int>(s) != spalte && protokollGroesse(zuordnung_[s]) == groesse) {
            zuordnung_[s] = ProtokollFeld::keines;
            felder_[s]->setCurrentIndex(felder_[s]->findData(static_cast<int>(ProtokollFeld::keines)));
        }
    }
    zuordnung_[static_cast<std::size_t>(spalte)] = feld;
    QComboBox* box = felder_[static_cast<std::size_t>(spalte)];
    box->setCurrentIndex(box->findData(static_cast<int>(feld)));
    neuLesen();
}

void ProtokollImportDialog::neuLesen()
{
    const bool spannung =
        std::any_of(zuordnung_.begin(), zuordnung_.end(), [](ProtokollFeld f) { return protokollGroesse(f) == 2; });
    alsLeistung_->setEnabled(spannung);
    if (!spannung && alsLeistung_->isChecked()) {
        // Unchecking re-reads through the toggle.
        alsStrom_->setChecked(true);
        return;
    }
    fehler_ = {};
    ergebnis_ = protokollLesen(csv_, zuordnung_, last(), fehler_);
    zusammenfassung_->setText(ergebnis_ ? tr("%1 (%2 Abschnitte)").arg(status(*ergebnis_)).arg(ergebnis_->profil.size())
                                        : meldungsText(fehler_));
    zusammenfassung_->setProperty("fehler", !ergebnis_.has_value());
    knoepfe_->button(QDialogButtonBox::Ok)->setEnabled(ergebnis_.has_value());
}

void protokollVorschauVorgeben(std::function<bool(ProtokollImportDialog&)> antwort)
{
    protokollAntwort() = std::move(antwort);
}

std::optional<ProtokollImportErgebnis> protokollImportieren(ZellCsv csv, QWidget* owner)
{
    ProtokollImportDialog dialog(std::move(csv), owner);
    const bool angenommen =
        protokollAntwort() ? protokollAntwort()(dialog) : dialogAusfuehren(dialog) == QDialog::Accepted;
    if (!angenommen || !dialog.ergebnis()) return std::nullopt;
    return ProtokollImportErgebnis{dialog.ergebnis()->profil, status(*dialog.ergebnis())};
}
