/*
 * Fills a dialog of fixed size with the version, the licence terms and the paths of the README and
 * the licence. The constructor gets its lines from zeilen, with dokuOrdner() supplying the folder
 * when none is given, and shortens them to the width of the text field before it centres and
 * colours them.
 */
#include "ui/hauptfenster/AboutBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTextBlockFormat>
#include <QTextCursor>

#include "core/version.h"
#include "ui_AboutBox.h"

// Null until a box is assigned; the constructor does not set it.
TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent, const QString& ordner) : QDialog(parent), ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    ui->Label1->setText(QStringLiteral("Zellomat %1").arg(QLatin1String(zellomatVersion)));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(334, 318);

    // A path too long for the box is shortened in its middle: the line must
    // never wrap, or the box would lose its last lines.
    QStringList text = zeilen(ordner.isEmpty() ? dokuOrdner() : ordner);
    const QFontMetrics masse(ui->Memo1->font());
    // The usable width is the field's less the document margin on both sides and 2 more pixels. A
    // field 300 wide with a margin of 4 leaves 300 - 8 - 2 = 290.
    const int breite = ui->Memo1->width() - 2 * static_cast<int>(ui->Memo1->document()->documentMargin()) - 2;
    for (QString& zeile : text) zeile = masse.elidedText(zeile, Qt::ElideMiddle, breite);
    ui->Memo1->setPlainText(text.join(QLatin1Char('\n')));

    // Every line centred; a disabled edit would grey its text, so the
    // disabled colours are those of a readable frame text.
    QTextCursor cursor(ui->Memo1->document());
    // The block format reaches only the selected blocks, so the whole document is selected, and
    // only after setPlainText has created the lines.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat mitte;
    mitte.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(mitte);
    QPalette farben = ui->Memo1->palette();
    const QColor hinten = palette().color(QPalette::Window);
    const QColor schrift = palette().color(QPalette::Active, QPalette::WindowText);
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        farben.setColor(gruppe, QPalette::Base, hinten);
        farben.setColor(gruppe, QPalette::Text, schrift);
    }
    ui->Memo1->setPalette(farben);
}

// Defined here, where ui_AboutBox.h completes Ui::TAboutBox; with only the header's forward
// declaration the unique_ptr could not delete it.
TAboutBox::~TAboutBox() = default;

QStringList TAboutBox::zeilen(const QString& dokuOrdner)
{
    const QString ordner = QDir::toNativeSeparators(dokuOrdner);
    return {tr("Zellomat ist kostenlos. Zellomat ist freie"),
            tr("Software: Sie dürfen es unter den Bedingungen"),
            tr("der GNU General Public License, Version 3"),
            tr("oder später, weitergeben und verändern."),
            QString(),
            tr("Für Schäden, die durch die Benutzung"),
            tr("des Programms entstehen, wird nicht gehaftet."),
            QString(),
            tr("© Zellomat-Autoren"),
            QString(),
            QString(),
            tr("Die Anleitung liegt unter:"),
            ordner + QDir::separator() + QStringLiteral("README.md"),
            QString(),
            tr("Der Lizenztext liegt unter:"),
            ordner + QDir::separator() + QStringLiteral("LICENSE")};
}

QString TAboutBox::dokuOrdner()
{
    // cleanPath resolves the "..": for a program in /opt/z/bin and a relative folder share/doc the
    // result is /opt/z/share/doc.
    QString neben = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../") +
                                          QLatin1String(zellomatDokuRelativ));
    // README.md alone decides whether this folder is taken. The fallback is returned without a
    // check that it exists.
    if (QFileInfo::exists(neben + QStringLiteral("/README.md"))) return neben;
    return QLatin1String(zellomatDokuInstalliert);
}
