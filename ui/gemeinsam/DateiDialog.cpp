#include "ui/gemeinsam/DateiDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <deque>
#include <utility>

#include "datei/dateizugriff.h"
#include "ui/gemeinsam/Rueckfrage.h"
#include "ui/gemeinsam/plattform.h"

namespace {

std::deque<std::function<QString(DateiDialog&)>>& vorbereiteteDateien()
{
    static std::deque<std::function<QString(DateiDialog&)>> antworten;
    return antworten;
}

// "CSV-Dateien (*.csv)" gives ".csv"; a filter that matches every name,
// or whose first pattern is no plain extension, gives nothing.
QString filterEndung(const QString& filter)
{
    static const QRegularExpression muster(QStringLiteral("\\(\\*(\\.[^*?\\[\\] )]+)[ )]"));
    const QRegularExpressionMatch treffer = muster.match(filter);
    return treffer.hasMatch() ? treffer.captured(1).toLower() : QString();
}

}  // namespace

DateiDialog::DateiDialog(QWidget* parent, Art art, const QStringList& filter, const QString& name,
                         const QString& ordner, const QString& titel)
    : QFileDialog(parent, titel)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(art == Art::Speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::AnyFile);
    // Qt's own question would come before the extension is added, so that
    // "packs" could replace "packs.csv" unasked: accept() asks instead.
    if (art == Art::Speichern) setOption(QFileDialog::DontConfirmOverwrite);
    setNameFilters(filter);
    if (!ordner.isEmpty() && QFileInfo(ordner).isDir()) setDirectory(ordner);
    selectFile(name);
}

std::optional<QString> DateiDialog::speicherName(const QString& pfad)
{
    QString name = pfad;
    const QFileInfo info(name);
    if (info.suffix().isEmpty() && !info.fileName().endsWith(QLatin1Char('.'))) name += filterEndung(selectedNameFilter());
    if (!QFileInfo::exists(name)) return name;
    const auto antwort = rueckfrage(this,
                                    tr("„%1“ gibt es schon.\nSoll die Datei ersetzt werden?")
                                        .arg(QDir::toNativeSeparators(QFileInfo(name).fileName())),
                                    {{tr("Ja"), QMessageBox::YesRole}, {tr("Nein"), QMessageBox::NoRole}}, 1, 1);
    if (antwort != QMessageBox::YesRole) return std::nullopt;
    return name;
}

void DateiDialog::accept()
{
    const QStringList gewaehlt = selectedFiles();
    // A folder typed into the name field opens it, as Qt's dialog does.
    if (acceptMode() != AcceptSave || gewaehlt.isEmpty() || QFileInfo(gewaehlt.constFirst()).isDir()) {
        QFileDialog::accept();
        return;
    }
    const auto name = speicherName(gewaehlt.constFirst());
    // "Nein" leaves the dialog open for another name.
    if (!name) return;
    // Qt leaves a focused name field as typed, so the name is kept here.
    gewaehlt_ = *name;
    QFileDialog::accept();
}

QString DateiDialog::waehlen()
{
    // A dialog can hang or crash with the desktop's file system: the work
    // is safe before it opens.
    vorEinemDialog();
    if (!vorbereiteteDateien().empty()) {
        while (!vorbereiteteDateien().empty()) {
            auto antwort = std::move(vorbereiteteDateien().front());
            vorbereiteteDateien().pop_front();
            QString pfad = antwort(*this);
            if (pfad.isEmpty()) return {};
            if (acceptMode() != AcceptSave) return pfad;
            if (const auto name = speicherName(pfad)) return *name;
        }
        return {};
    }
    if (dialogAusfuehren(*this) != QDialog::Accepted || selectedFiles().isEmpty()) return {};
    return gewaehlt_.isEmpty() ? selectedFiles().constFirst() : gewaehlt_;
}

void DateiDialog::antwortVorgeben(std::function<QString(DateiDialog&)> antwort)
{
    if (antwort)
        vorbereiteteDateien().push_back(std::move(antwort));
    else
        vorbereiteteDateien().clear();
}

void DateiDialog::dateinameVorgeben(const QString& pfad)
{
    antwortVorgeben([pfad](DateiDialog&) { return pfad; });
}

std::optional<GeoeffneteDatei> csvOeffnen(QWidget* parent, const QString& titel)
{
    DateiDialog dialog(parent, DateiDialog::Art::Oeffnen,
                       {DateiDialog::tr("CSV-Dateien (*.csv *.CSV *.txt *.TXT)"), DateiDialog::tr("Alle Dateien (*)")},
                       QString(), {}, titel);
    GeoeffneteDatei datei{dialog.waehlen(), {}};
    if (datei.pfad.isEmpty()) return std::nullopt;
    Meldung grund;
    if (!dateiLesen(datei.pfad, datei.inhalt, grund)) {
        zeigeFehler(meldungNichtGeoeffnet(datei.pfad, grund));
        return std::nullopt;
    }
    return datei;
}
