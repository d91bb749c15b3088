/*
 * Edits a list of models in a dialog, in memory only: apart from exporting, nothing reaches the
 * disk here. Row i of the list widget stands for modelle_[i], and the commands rely on that to
 * find their model. Each change therefore goes into modelle_ first and is followed by
 * listeFuellen(), which rebuilds the rows and sets the selection. Renamed and imported models pass
 * through freierModellName(), so that they do not take a name already in the list.
 */
#include "ui/dokument/ModellVerwaltung.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "datei/dateizugriff.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/gemeinsam/plattform.h"

// Compares names exactly, upper and lower case included. With "Heli" and "Heli (2)" in the list,
// asking for "Heli" gives "Heli (3)". The loop ends because the list is finite.
QString freierModellName(const std::vector<Modell>& modelle, const QString& name)
{
    const auto frei = [&](const QString& n) {
        return std::none_of(modelle.begin(), modelle.end(),
                            [&](const Modell& m) { return QString::fromStdString(m.name) == n; });
    };
    if (frei(name)) return name;
    for (int i = 2;; ++i) {
        QString n = QStringLiteral("%1 (%2)").arg(name).arg(i);
        if (frei(n)) return n;
    }
}

ModellVerwaltung::ModellVerwaltung(std::vector<Modell> modelle, QWidget* parent)
    : QDialog(parent), modelle_(std::move(modelle))
{
    setObjectName(QStringLiteral("ModellVerwaltung"));
    setWindowTitle(tr("Modelle verwalten"));
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("modellListe"));
    auto* knoepfe = new QVBoxLayout;
    // The click handler outlives this constructor, so it captures the member pointer by value and
    // nothing local by reference.
    const auto knopf = [&](const QString& text, const char* name, void (ModellVerwaltung::*befehl)()) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QLatin1String(name));
        // Push buttons in a QDialog are auto-default otherwise, and Enter could then trigger a
        // command such as deleting.
        k->setAutoDefault(false);
        connect(k, &QPushButton::clicked, this, [this, befehl] { geschuetzt([this, befehl] { (this->*befehl)(); }); });
        knoepfe->addWidget(k);
    };
    knopf(tr("Umbenennen..."), "pb_umbenennen", &ModellVerwaltung::umbenennen);
    knopf(tr("Löschen"), "pb_loeschen", &ModellVerwaltung::loeschen);
    knopf(tr("Exportieren..."), "pb_exportieren", &ModellVerwaltung::exportieren);
    knopf(tr("Importieren..."), "pb_importieren", &ModellVerwaltung::importieren);
    knoepfe->addStretch();
    auto* schliessen = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so its click arrives as rejected(). It is mapped to
    // accept because there is nothing to cancel: the changes are already in modelle_.
    connect(schliessen, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* oben = new QHBoxLayout;
    oben->addWidget(liste_, 1);
    oben->addLayout(knoepfe);
    auto* spalten = new QVBoxLayout(this);
    spalten->addLayout(oben, 1);
    spalten->addWidget(schliessen);
    listeFuellen(0);
    resize(420, 280);
}

void ModellVerwaltung::listeFuellen(int auswahl)
{
    liste_->clear();
    for (const Modell& m : modelle_) liste_->addItem(QString::fromStdString(m.name));
    // The clamp lets callers pass a row that no longer exists: after deleting row 2 of three, 2
    // becomes 1. An empty list must skip it, since the upper bound would be -1, below the lower
    // one; currentRow() then stays -1, which the commands check.
    if (!modelle_.empty()) liste_->setCurrentRow(std::clamp(auswahl, 0, static_cast<int>(modelle_.size()) - 1));
}

void ModellVerwaltung::umbenennen()
{
    const int i = liste_->currentRow();
    if (i < 0) return;
    QInputDialog frage(this);
    frage.setObjectName(QStringLiteral("modellName"));
    frage.setWindowTitle(tr("Modell umbenennen"));
    frage.setLabelText(tr("Neuer Name:"));
    frage.setTextValue(QString::fromStdString(modelle_[static_cast<std::size_t>(i)].name));
    if (dialogAusfuehren(frage) != QDialog::Accepted) return;
    const QString name = frage.textValue().trimmed();
    // An unchanged name must stop here, because freierModellName would find the model's own name
    // taken and turn "Heli" into "Heli (2)".
    if (name.isEmpty() || name.toStdString() == modelle_[static_cast<std::size_t>(i)].name) return;
    modelle_[static_cast<std::size_t>(i)].name = freierModellName(modelle_, name).toStdString();
    listeFuellen(i);
}

void ModellVerwaltung::loeschen()
{
    const int i = liste_->currentRow();
    if (i < 0) return;
    modelle_.erase(modelle_.begin() + i);
    // The same index now selects the model that moved up, or the new last one.
    listeFuellen(i);
}

void ModellVerwaltung::exportieren()
{
    const int i = liste_->currentRow();
    if (i < 0) return;
    // The reference stays valid because nothing below changes modelle_.
    const Modell& m = modelle_[static_cast<std::size_t>(i)];
    DateiDialog dialog(this, DateiDialog::Art::Speichern, {tr("Modelldateien (*.modell)"), tr("Alle Dateien (*)")},
                       QString::fromStdString(m.name) + QStringLiteral(".modell"), {}, tr("Modell exportieren"));
    const QString pfad = dialog.waehlen();
    if (pfad.isEmpty()) return;
    Meldung grund;
    if (!dateiSpeichern(pfad, modellText(m), grund)) zeigeFehler(meldungNichtGespeichert(pfad, grund));
}

void ModellVerwaltung::importieren()
{
    DateiDialog dialog(this, DateiDialog::Art::Oeffnen, {tr("Modelldateien (*.modell)"), tr("Alle Dateien (*)")}, {},
                       {}, tr("Modell importieren"));
    const QString pfad = dialog.waehlen();
    if (pfad.isEmpty()) return;
    std::string inhalt;
    Meldung grund;
    if (!dateiLesen(pfad, inhalt, grund)) {
        zeigeFehler(meldungNichtGeoeffnet(pfad, grund));
        return;
    }
    std::string fehler;
    // The message in fehler is shown to the user, hence the language of the interface. Nothing is
    // added to the list until both reading and parsing have succeeded.
    std::optional<Modell> m = modellLesen(inhalt, oberflaechenSprache(), fehler);
    if (!m) {
        zeigeFehler(QStringLiteral("%1: %2").arg(QFileInfo(pfad).fileName(), QString::fromStdString(fehler)));
        return;
    }
    // A file without a name line is named after the file.
    const QString name = m->name.empty() ? QFileInfo(pfad).completeBaseName() : QString::fromStdString(m->name);
    // An import never replaces a model: a name already in use gets a number. For a file without a
    // name, completeBaseName drops only the last suffix, so "a.b.modell" gives "a.b".
    m->name = freierModellName(modelle_, name).toStdString();
    modelle_.push_back(std::move(*m));
    listeFuellen(static_cast<int>(modelle_.size()) - 1);
}
