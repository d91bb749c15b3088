// The commands of the "Datei" and "Bearbeiten" menus: loading and saving the
// cell file, adding, editing and deleting cells.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/zahlen.h"
#include "core/zelldatei.h"
#include "core/zelleingabe.h"
#include "datei/dateizugriff.h"
#include "ui/Hauptfenster.h"
#include "ui/plattform.h"
#include "ui/ZelleEditieren.h"
#include "ui/ZelleHinzufuegen.h"
#include "ui/ZelleLoeschen.h"
#include "ui/ZuletztGeoeffnet.h"
#include "ui_Hauptfenster.h"

namespace {

// The open and save dialogs offer text files first and start with the name
// "akkus.txt" in the folder last used; the name typed is used as typed (no
// suffix is added).
void dateiDialogEinrichten(QFileDialog& dialog, const QString& ordner)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({QCoreApplication::translate("THauptfenster", "Textdateien (*.txt *.TXT)"), QCoreApplication::translate("THauptfenster", "Alle Dateien (*)")});
    if (!ordner.isEmpty() && QFileInfo(ordner).isDir()) dialog.setDirectory(ordner);
    dialog.selectFile(QStringLiteral("akkus.txt"));
}

// The file messages end with their own full stop; the error display adds one.
void dateiFehlerZeigen(QString meldung)
{
    if (meldung.endsWith(QLatin1Char('.'))) meldung.chop(1);
    zeigeFehler(meldung);
}

bool inhaltLesen(const QString& pfad, std::string& inhalt)
{
    QString grund;
    if (dateiLesen(pfad, inhalt, grund)) return true;
    dateiFehlerZeigen(meldungNichtGeoeffnet(pfad, grund));
    return false;
}

// Restores a global dialog pointer when a command ends, also by an error.
class ZeigerZuruecksetzen {
public:
    template <typename T>
    ZeigerZuruecksetzen(T*& zeiger, T* danach)
        : zuruecksetzen_([&zeiger, danach] { zeiger = danach; })
    {
    }
    ~ZeigerZuruecksetzen() { zuruecksetzen_(); }
    ZeigerZuruecksetzen(const ZeigerZuruecksetzen&) = delete;
    ZeigerZuruecksetzen& operator=(const ZeigerZuruecksetzen&) = delete;

private:
    std::function<void()> zuruecksetzen_;
};

}  // namespace

void THauptfenster::laden_OnClick()
{
    geschuetzt([this] {
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Any name is accepted; one that cannot be read is reported below.
        dialog.setFileMode(QFileDialog::AnyFile);
        dateiDialogEinrichten(dialog, zuletzt_->ordner());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        zuletzt_->ordnerMerken(QFileInfo(dialog.selectedFiles().constFirst()).absolutePath());
        dateiLaden(dialog.selectedFiles().constFirst());
    });
}

// The whole file is read before anything changes: a file that cannot be read
// or holds a bad number leaves table, labels, grid and menu as they were.
void THauptfenster::dateiLaden(const QString& pfad)
{
    geschuetzt([&] {
        std::string inhalt;
        if (!inhaltLesen(pfad, inhalt)) return;
        const Ladeergebnis gelesen = zelldateiLesen(inhalt, dezimaltrenner());
        if (gelesen.keineZellen) {
            dateiFehlerZeigen(meldungKeineZellen(pfad));
            return;
        }
        if (!aenderungenSichern(tr("Die Zellen wurden geändert. Vor dem Laden speichern?"))) return;
        zellenUebernehmen(gelesen);
        zuletztMerken(pfad);
    });
}

void THauptfenster::zellenUebernehmen(const Ladeergebnis& ergebnis)
{
    bestand_.zellenUebernehmen(ergebnis.zellen);
    zellenAnzahlZeigen();
    ui->AnzahlPacksLabel->setText(QStringLiteral("0"));
    tabelleLoeschen();
    zellMenuSetzen(bestand_.anzahlZellen() > 0);
    for (const std::string& warnung : ergebnis.warnungen) zeigeHinweis(ausCp1252(warnung));
}

void THauptfenster::zellenAnzahlZeigen()
{
    ui->verfuegbareZellenLabel->setText(QString::number(bestand_.anzahlZellen()));
}

void THauptfenster::speichernunter1Click()
{
    geschuetzt([this] { (void)speichernUnter(); });
}

bool THauptfenster::speichernUnter()
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dateiDialogEinrichten(dialog, zuletzt_->ordner());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString pfad = dialog.selectedFiles().constFirst();
    zuletzt_->ordnerMerken(QFileInfo(pfad).absolutePath());

    // The old file stays whole unless the new one is complete on disk.
    QString grund;
    if (!dateiSpeichern(pfad, bestand_.zelldateiErstellen(), grund)) {
        dateiFehlerZeigen(meldungNichtGespeichert(pfad, grund));
        return false;
    }
    bestand_.gespeichert();
    zuletztMerken(pfad);
    return true;
}

bool THauptfenster::aenderungenSichern(const QString& frage)
{
    if (!bestand_.geaendert()) return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Zellomat1_2"), frage, QMessageBox::NoButton, this);
    QPushButton* speichern = box.addButton(tr("Speichern"), QMessageBox::AcceptRole);
    QPushButton* verwerfen = box.addButton(tr("Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* abbrechen = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(speichern);
    box.setEscapeButton(abbrechen);
    box.exec();
    if (box.clickedButton() == verwerfen) return true;
    if (box.clickedButton() == speichern) return speichernUnter();
    return false;
}

void THauptfenster::closeEvent(QCloseEvent* ereignis)
{
    bool schliessen = false;
    geschuetzt([&] { schliessen = aenderungenSichern(tr("Die Zellen wurden geändert. Vor dem Beenden speichern?")); });
    if (schliessen)
        ereignis->accept();
    else
        ereignis->ignore();
}

void THauptfenster::zelleHinzufuegenClick()
{
    geschuetzt([this] {
        // The table has room for 100 cells; the user is told before typing.
        if (bestand_.zellenVoll()) {
            zeigeHinweis(ausCp1252(meldung::zelltabelleVoll));
            return;
        }
        const ZeigerZuruecksetzen zeiger(ZelleHinzufuegenDialog, static_cast<TZelleHinzufuegenDialog*>(nullptr));
        auto dialog = std::make_unique<TZelleHinzufuegenDialog>(this);
        ZelleHinzufuegenDialog = dialog.get();
        dialog->exec();
        const auto texte = dialog->ergebnis();
        dialog.reset();

        if (texte) {
            if (const auto neu = feldPruefen(*texte).ergebnis) bestand_.zelleAnhaengen(*neu);
        }
        zellenAnzahlZeigen();
        if (bestand_.anzahlZellen() > 0) zellMenuSetzen(true);
    });
}

void THauptfenster::zelleEditierenOnClick()
{
    geschuetzt([this] {
        const ZeigerZuruecksetzen zeiger(ZelleEditierenDialog, static_cast<TZelleEditierenDialog*>(nullptr));
        const auto zellen = bestand_.zellen();
        auto dialog = std::make_unique<TZelleEditierenDialog>(std::vector<zelle>(zellen.begin(), zellen.end()), this);
        ZelleEditierenDialog = dialog.get();
        dialog->exec();
        const auto aenderung = dialog->ergebnis();
        dialog.reset();

        if (aenderung) {
            if (const auto neu = feldPruefen(aenderung->texte).ergebnis) bestand_.zelleErsetzen(aenderung->index, *neu);
        }
        tabelleLoeschen();
    });
}

void THauptfenster::ZelleLoeschenClick()
{
    geschuetzt([this] {
        // The pointer goes back to the instance made at start-up, so it never
        // refers to a freed dialog.
        const ZeigerZuruecksetzen zeiger(ZelleLoeschenDialog, ZelleLoeschenDialog);
        const auto zellen = bestand_.zellen();
        auto dialog = std::make_unique<TZelleLoeschenDialog>(std::vector<zelle>(zellen.begin(), zellen.end()), this);
        ZelleLoeschenDialog = dialog.get();
        dialog->exec();
        const auto index = dialog->ergebnis();
        dialog.reset();

        if (index) bestand_.zelleLoeschen(*index);
        tabelleLoeschen();
        zellenAnzahlZeigen();
        if (bestand_.anzahlZellen() == 0) zellMenuSetzen(false);
    });
}
