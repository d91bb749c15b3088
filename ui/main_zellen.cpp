// The commands of the "Datei" and "Bearbeiten" menus: loading and saving the
// cell file, adding, editing and deleting cells.

#include <QFileDialog>
#include <QStringList>
#include <functional>
#include <span>

#include "ZelleEditieren.h"
#include "ZelleHinzufuegen.h"
#include "ZelleLoeschen.h"
#include "dateizugriff.h"
#include "main.h"
#include "plattform.h"
#include "sortierung.h"
#include "ui_main.h"
#include "zahlen.h"
#include "zelldatei.h"
#include "zellformular.h"

namespace {

// The open and save dialogs offer text files first and start with the name
// "akkus.txt"; the name typed is used as typed (no suffix is added).
void dateiDialogEinrichten(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({QStringLiteral("Textdateien (*.txt *.TXT)"), QStringLiteral("Alle Dateien (*)")});
    dialog.selectFile(QStringLiteral("akkus.txt"));
}

// The file messages end with their own full stop; the error display adds one.
void dateiFehlerZeigen(QString meldung)
{
    if (meldung.endsWith(QLatin1Char('.'))) meldung.chop(1);
    zeigeFehler(meldung);
}

bool zelldateiLesen(const QString& pfad, std::string& inhalt)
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
        dateiDialogEinrichten(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        const QString pfad = dialog.selectedFiles().constFirst();

        std::string inhalt;
        if (!zelldateiLesen(pfad, inhalt)) return;
        if (istKommaFormat(inhalt)) {
            ladenKommaFormat(pfad);
        } else {
            ladenPunktFormat(pfad);
        }
    });
}

// Both readers read the whole file before anything changes: a file that
// cannot be read or holds a bad number leaves table, labels, grid and menu
// as they were.
void THauptfenster::ladenKommaFormat(const QString& pfad)
{
    std::string inhalt;
    if (!zelldateiLesen(pfad, inhalt)) return;
    zellenUebernehmen(::ladenKommaFormat(inhalt, dezimaltrenner()));
}

void THauptfenster::ladenPunktFormat(const QString& pfad)
{
    std::string inhalt;
    if (!zelldateiLesen(pfad, inhalt)) return;
    zellenUebernehmen(::ladenPunktFormat(inhalt));
}

void THauptfenster::zellenUebernehmen(const Ladeergebnis& ergebnis)
{
    std::copy(ergebnis.zellen.begin(), ergebnis.zellen.end(), zellen.begin());
    anzahlZellen = static_cast<std::int32_t>(ergebnis.zellen.size());
    ui->verfuegbareZellenLabel->setText(QString::number(anzahlZellen));
    ui->AnzahlPacksLabel->setText(QStringLiteral("0"));
    tabelleLoeschen();
    zellMenuSetzen(anzahlZellen > 0);
    for (const std::string& warnung : ergebnis.warnungen) zeigeHinweis(ausCp1252(warnung));
}

void THauptfenster::speichernunter1Click()
{
    geschuetzt([this] {
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dateiDialogEinrichten(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
        const QString pfad = dialog.selectedFiles().constFirst();

        const std::span<zelle> belegt(zellen.data(), static_cast<std::size_t>(anzahlZellen));
        zellenNachNameSortieren(belegt);
        const std::string inhalt = zelldateiSchreiben(belegt);

        // The old file stays whole unless the new one is complete on disk.
        QString grund;
        if (!dateiSpeichern(pfad, inhalt, grund)) dateiFehlerZeigen(meldungNichtGespeichert(pfad, grund));
    });
}

void THauptfenster::zeileSchreiben(std::string& datei, std::string_view zeile) { datei += ::zeileSchreiben(zeile); }

std::string THauptfenster::kommaZuPunkt(const std::string& text) { return ::kommaZuPunkt(text); }

std::optional<zelle> THauptfenster::zelleAusFeldern(FeldTexte texte)
{
    if (!felderVollstaendig(texte)) return std::nullopt;
    for (std::string& t : texte) t = kommaZuPunkt(t);
    return zelleAusTexten(texte);
}

void THauptfenster::zelleHinzufuegenClick()
{
    geschuetzt([this] {
        // The table has room for 100 cells; the user is told before typing.
        if (anzahlZellen >= maxZellen) {
            zeigeHinweis(ausCp1252(meldung::zelltabelleVoll));
            return;
        }
        const ZeigerZuruecksetzen zeiger(ZelleHinzufuegenDialog, static_cast<TZelleHinzufuegenDialog*>(nullptr));
        auto dialog = std::make_unique<TZelleHinzufuegenDialog>(this);
        ZelleHinzufuegenDialog = dialog.get();
        dialog->exec();

        if (const auto neu = zelleAusFeldern(feldTexte(dialog->felder()))) {
            zellen[static_cast<std::size_t>(anzahlZellen)] = *neu;
            ++anzahlZellen;
        }
        dialog.reset();

        ui->verfuegbareZellenLabel->setText(QString::number(anzahlZellen));
        if (anzahlZellen > 0) zellMenuSetzen(true);
    });
}

void THauptfenster::zelleEditierenOnClick()
{
    geschuetzt([this] {
        std::int32_t aktuelleZelle = 0;
        const ZeigerZuruecksetzen zeiger(ZelleEditierenDialog, static_cast<TZelleEditierenDialog*>(nullptr));
        auto dialog = std::make_unique<TZelleEditierenDialog>(zellen.data(), &anzahlZellen, &aktuelleZelle, this);
        ZelleEditierenDialog = dialog.get();
        dialog->exec();

        // Every field is converted before any is stored: a rejected
        // capacity leaves the entry as it was.
        if (auto neu = zelleAusFeldern(feldTexte(dialog->felder()))) {
            zelle& ziel = zellen[static_cast<std::size_t>(aktuelleZelle)];
            neu->setSchaltung(ziel.getSchaltung());
            ziel = *neu;
        }
        dialog.reset();
        tabelleLoeschen();
    });
}

void THauptfenster::ZelleLoeschenClick()
{
    geschuetzt([this] {
        // The pointer goes back to the instance made at start-up, so it never
        // refers to a freed dialog.
        const ZeigerZuruecksetzen zeiger(ZelleLoeschenDialog, ZelleLoeschenDialog);
        auto dialog = std::make_unique<TZelleLoeschenDialog>(zellen.data(), &anzahlZellen, this);
        ZelleLoeschenDialog = dialog.get();
        dialog->exec();
        dialog.reset();

        tabelleLoeschen();
        ui->verfuegbareZellenLabel->setText(QString::number(anzahlZellen));
        if (anzahlZellen == 0) zellMenuSetzen(false);
    });
}
