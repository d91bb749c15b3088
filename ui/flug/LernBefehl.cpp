#include "ui/flug/LernBefehl.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <utility>

#include "core/flug/protokolldatei.h"
#include "core/flug/anpassung.h"
#include "core/flug/lernzeilen.h"
#include "core/packs/schaltung.h"
#include "core/zellbestand.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/dokument/Dokument.h"
#include "ui/profil/ProtokollImport.h"
#include "ui/flug/LernFenster.h"
#include "ui/gemeinsam/plattform.h"

namespace {

std::function<bool(TLernPackDialog&)>& packAntwort()
{
    static std::function<bool(TLernPackDialog&)> antwort;
    return antwort;
}

std::function<bool(TLernFenster&)>& fensterAntwort()
{
    static std::function<bool(TLernFenster&)> antwort;
    return antwort;
}

}  // namespace

TLernPackDialog::TLernPackDialog(std::span<const ::zelle> zellen, const std::string& name,
                                 const std::string& schaltung, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LernPackDialog"));
    setWindowTitle(tr("Geflogenes Pack"));
    auto* form = new QFormLayout(this);
    zellen_ = new QComboBox(this);
    zellen_->setObjectName(QStringLiteral("zelle"));
    for (const ::zelle& z : zellen) zellen_->addItem(ausCp1252(z.nameRef()));
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        if (zellen[i].nameRef() == name) {
            zellen_->setCurrentIndex(static_cast<int>(i));
            break;
        }
    }
    form->addRow(tr("Zelle:"), zellen_);
    schaltung_ = new QLineEdit(QString::fromStdString(schaltung.empty() ? std::string("1s1p") : schaltung), this);
    schaltung_->setObjectName(QStringLiteral("schaltung"));
    schaltung_->setToolTip(tr("etwa 3s1p: 3 Zellen in Reihe, 1 Strang"));
    form->addRow(tr("Schaltung (SxP):"), schaltung_);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    const auto pruefen = [this, knoepfe] {
        knoepfe->button(QDialogButtonBox::Ok)->setEnabled(zellen_->currentIndex() >= 0 && !this->schaltung().empty());
    };
    connect(schaltung_, &QLineEdit::textChanged, this, pruefen);
    pruefen();
    form->addRow(knoepfe);
}

int TLernPackDialog::zellIndex() const { return zellen_->currentIndex(); }

std::string TLernPackDialog::schaltung() const
{
    std::string text = schaltung_->text().trimmed().toLower().toStdString();
    for (char& c : text) {
        if (c == 'x') c = 's';
    }
    if (!text.empty() && text.back() != 'p') text += 'p';
    const auto sp = schaltungLesen(text);
    return sp && sp->first > 0 && sp->second > 0 ? text : std::string();
}

void flugprotokollLernen(Dokument& dokument, QWidget& fenster, const std::optional<LernVorgabe>& vorgabe)
{
    const auto datei = csvOeffnen(&fenster, QApplication::translate("LernBefehl", "Aus Flugprotokoll lernen"));
    if (!datei) return;
    const auto zuordnung = protokollSpaltenWaehlen(protokollZerlegen(datei->inhalt), &fenster);
    if (!zuordnung) return;

    const auto zellen = dokument.bestand().zellen();
    TLernPackDialog pack(zellen, vorgabe ? vorgabe->name : std::string(), vorgabe ? vorgabe->schaltung : std::string(),
                         &fenster);
    const bool gewaehlt = packAntwort() ? packAntwort()(pack) : dialogAusfuehren(pack) == QDialog::Accepted;
    const int index = pack.zellIndex();
    const std::string schaltung = pack.schaltung();
    if (!gewaehlt || index < 0 || static_cast<std::size_t>(index) >= zellen.size()) return;

    Meldung fehler;
    const auto protokoll = lernProtokollLesen(datei->inhalt, {*zuordnung}, fehler);
    if (!protokoll) {
        zeigeFehler(fehler);
        return;
    }
    const zelle& alt = zellen[static_cast<std::size_t>(index)];
    std::optional<LernErgebnis> e;
    {
        // A long log takes a moment.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        e = lernen(*protokoll, alt, schaltung, dokument.bestand().eingabe().annahmen, fehler);
        QApplication::restoreOverrideCursor();
    }
    if (!e) {
        zeigeFehler(fehler);
        return;
    }
    TLernFenster ergebnis(*e, ausCp1252(alt.nameRef()), QString::fromStdString(schaltung),
                          QFileInfo(datei->pfad).fileName(), &fenster);
    const bool uebernehmen =
        fensterAntwort() ? fensterAntwort()(ergebnis) : dialogAusfuehren(ergebnis) == QDialog::Accepted;
    if (!uebernehmen) return;
    // Only Ri, and the capacity when the log told it; every other value stays.
    zelle neu = alt;
    neu.setRi(static_cast<float>(e->werte.ri));
    if (e->kapazitaetBestimmt) neu.setKapazitaet(static_cast<std::int32_t>(std::lround(e->werte.kapazitaet)));
    dokument.zelleGelernt(index, neu);
}

void lernPackVorgeben(std::function<bool(TLernPackDialog&)> antwort) { packAntwort() = std::move(antwort); }
void lernFensterVorgeben(std::function<bool(TLernFenster&)> antwort) { fensterAntwort() = std::move(antwort); }
