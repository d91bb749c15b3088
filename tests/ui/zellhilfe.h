#pragma once
// Helpers of the cell dialog and cell file tests: reading and filling the
// "Zellen-Daten" fields in the form's own row order, and answering the file
// dialogs.

#include <QAbstractItemView>
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <functional>
#include <string>

#include "core/zellen/zelle.h"
#include "tests/ui/testhilfe.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/gemeinsam/Rueckfrage.h"
#include "ui/zellen/ZellFormular.h"
#include "ui/gemeinsam/plattform.h"

namespace zellhilfe {

// The fields of the dialog's "Zellen-Daten" group in row order, as its form
// lists them; none when the dialog has no form.
inline QList<QWidget*> felder(QWidget* dialog)
{
    auto* formular = dialog->findChild<ZellFormular*>();
    return formular != nullptr ? formular->tabFolge() : QList<QWidget*>{};
}

// The text of one field: a line edit, or the editable type list.
inline QString feldText(QWidget* feld)
{
    if (auto* kombi = qobject_cast<QComboBox*>(feld)) return kombi->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(feld)) return edit->text();
    return QStringLiteral("<no field>");
}

inline QString feldText(QWidget* dialog, const QString& name)
{
    QWidget* feld = dialog->findChild<QWidget*>(name);
    return feld != nullptr ? feldText(feld) : QStringLiteral("<no field %1>").arg(name);
}

inline QStringList feldTexte(QWidget* dialog)
{
    QStringList aus;
    for (QWidget* feld : felder(dialog)) aus << feldText(feld);
    return aus;
}

inline void feldSetzen(QWidget* feld, const QString& text)
{
    if (auto* kombi = qobject_cast<QComboBox*>(feld)) {
        kombi->setEditText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(feld)) {
        edit->setText(text);
    }
}

inline void feldSetzen(QWidget* dialog, const QString& name, const QString& text)
{
    feldSetzen(dialog->findChild<QWidget*>(name), text);
}

// Ten texts in row order.
inline void felderFuellen(QWidget* dialog, const QStringList& texte)
{
    const QList<QWidget*> liste = felder(dialog);
    for (qsizetype i = 0; i < liste.size() && i < texte.size(); ++i) feldSetzen(liste[i], texte[i]);
}

// The field that has the dialog's focus (an editable list counts for its
// line edit), whether or not the window system has activated the dialog yet.
inline QWidget* fokusFeld(QWidget* dialog)
{
    QWidget* w = dialog->focusWidget();
    if (w != nullptr && qobject_cast<QComboBox*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

inline void klicken(QWidget* dialog, const char* knopf)
{
    auto* k = dialog->findChild<QPushButton*>(QString::fromLatin1(knopf));
    QVERIFY2(k != nullptr, knopf);
    QTest::mouseClick(k, Qt::LeftButton);
}

// A complete, valid set of texts for a new cell.
inline QStringList gueltigeTexte(const QString& name = QStringLiteral("Testzelle"))
{
    return {name, "52", "1.2", "3000", "0.0045", "30", "60", "5.5", "Versand", "NiMH"};
}


// Answers the next cell file dialog through its seam: checks the offered
// filters and the proposed name as the user would see them, then chooses
// `pfad` (or cancels when it is empty).
inline std::function<QString(DateiDialog&)> zelldateiAntwort(const QString& pfad, bool* gezeigt = nullptr,
                                                           const QString& vorschlag = QStringLiteral("akkus.txt"))
{
    return [pfad, gezeigt, vorschlag](DateiDialog& fd) {
        if (gezeigt != nullptr) *gezeigt = true;
        [&] {
            QCOMPARE(fd.nameFilters(),
                     QStringList({QStringLiteral("Textdateien (*.txt *.TXT)"), QStringLiteral("Alle Dateien (*)")}));
            QVERIFY(fd.testOption(QFileDialog::DontUseNativeDialog));
            QCOMPARE(fd.defaultSuffix(), QString());
            auto* name = fd.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            QCOMPARE(name->text(), vorschlag);
        }();
        return pfad;
    };
}

// Runs `befehl` with the next cell file dialog answered by `pfad`.
inline void mitZelldatei(const QString& pfad, const std::function<void()>& befehl,
                         const QString& vorschlag = QStringLiteral("akkus.txt"))
{
    bool gezeigt = false;
    DateiDialog::antwortVorgeben(zelldateiAntwort(pfad, &gezeigt, vorschlag));
    befehl();
    QVERIFY2(gezeigt, "no file dialog was run");
}

// The bytes of one record of testzelle(name) as the save command writes it.
inline QByteArray datensatz(const QByteArray& name, const QByteArray& gewicht = "52.0",
                            const QByteArray& kapazitaet = "3000")
{
    return "{\r\n" + name + "\r\n" + gewicht + "\r\n1.2\r\n" + kapazitaet +
           "\r\n0.0045\r\n30.0\r\n60.0\r\n5.5\r\nVersand\r\nNiMH\r\n\r\n";
}

inline QByteArray dateiInhalt(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<cannot read>");
    return f.readAll();
}

inline bool dateiSchreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size();
}

// The child side of the save-fault tests: runs a command whose file dialog
// gets `pfad` and prints every message it shows, for the parent to read.
inline int mitDateiAusfuehren(const QString& pfad, const std::function<void()>& befehl)
{
    QStringList meldungen;
    anzeigenVorgeben({[&](const QString& m) { meldungen << m; }, [&](const QString& m) { meldungen << m; }});
    DateiDialog::dateinameVorgeben(pfad);
    if (QFileInfo::exists(pfad)) ersetzenBejahen();
    befehl();
    QTextStream(stdout) << meldungen.join(QLatin1Char('\n'));
    anzeigenVorgeben({});
    return 0;
}

}  // namespace zellhilfe
