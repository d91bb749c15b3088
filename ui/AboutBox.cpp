/*
 * Builds the About dialog once its form is loaded: version in the label, a fixed window size, and
 * a text box whose lines are centred and whose colours come from the dialog itself.
 */
#include "ui/AboutBox.h"

#include <QTextBlockFormat>
#include <QTextCursor>

#include "core/version.h"
#include "ui_AboutBox.h"

// Null until an instance is assigned; THauptfenster::berZellomat1Click tests it before showing the
// dialog.
TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    ui->Label1->setText(QStringLiteral("Zellomat %1").arg(QLatin1String(zellomatVersion)));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(334, 318);

    // Every line centred; a disabled edit would grey its text, so the
    // disabled colours are those of a readable frame text.
    QTextCursor cursor(ui->Memo1->document());
    // Selecting the whole document lets the merge below reach each paragraph and change only its
    // alignment.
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

TAboutBox::~TAboutBox() = default;
