#pragma once
// Helpers of the cell dialog and cell file tests: filling the "Zellen-Daten"
// fields by name, reading the main window's widgets, and driving the file
// dialogs.

#include <QAbstractItemView>
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <functional>
#include <string>

#include "core/zelle.h"
#include "ui/Hauptfenster.h"
#include "ui/plattform.h"

namespace zellhilfe {

// The fields of the group in row order.
inline const QStringList feldNamen = {"et_name",          "et_gewicht",     "et_spannung", "et_kapazitaet",
                                      "et_ri",            "et_maxStromDauer", "et_maxStromKurz", "et_preis",
                                      "et_anbieter",      "et_akkutyp"};

inline QString feldText(QWidget* dialog, const QString& name)
{
    QWidget* feld = dialog->findChild<QWidget*>(name);
    if (auto* kombi = qobject_cast<QComboBox*>(feld)) return kombi->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(feld)) return edit->text();
    return QStringLiteral("<no field %1>").arg(name);
}

inline QStringList feldTexte(QWidget* dialog)
{
    QStringList aus;
    for (const QString& n : feldNamen) aus << feldText(dialog, n);
    return aus;
}

inline void feldSetzen(QWidget* dialog, const QString& name, const QString& text)
{
    QWidget* feld = dialog->findChild<QWidget*>(name);
    if (auto* kombi = qobject_cast<QComboBox*>(feld)) {
        kombi->setEditText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(feld)) {
        edit->setText(text);
    }
}

// Ten texts in row order.
inline void felderFuellen(QWidget* dialog, const QStringList& texte)
{
    for (int i = 0; i < feldNamen.size() && i < texte.size(); ++i) feldSetzen(dialog, feldNamen[i], texte[i]);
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

inline zelle testzelle(const std::string& name, float spannung = 1.2F, const std::string& typ = "NiMH")
{
    zelle z;
    z.setName(name);
    z.setGewicht(52.0F);
    z.setSpannung(spannung);
    z.setKapazitaet(3000);
    z.setRi(0.0045F);
    z.setMaxStromDauer(30.0F);
    z.setMaxStromKurz(60.0F);
    z.setPreis(5.5F);
    z.setAnbieter("Versand");
    z.setAkkutyp(typ);
    return z;
}

inline QAction* aktion(THauptfenster& f, const char* name)
{
    return f.findChild<QAction*>(QString::fromLatin1(name));
}

inline QString labelText(THauptfenster& f, const char* name)
{
    auto* l = f.findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<no label>");
}

// Rows of the grid that show a pack; the grid keeps empty rows below them.
inline int gridZeilen(THauptfenster& f)
{
    auto* v = f.findChild<QAbstractItemView*>(QStringLiteral("Tabelle"));
    if (v == nullptr || v->model() == nullptr) return -1;
    const QAbstractItemModel* m = v->model();
    int zeilen = 0;
    while (zeilen < m->rowCount() && !m->index(zeilen, 1).data().toString().isEmpty()) ++zeilen;
    return zeilen;
}

// The enabled state of the three items that need cells, in one text.
inline QString zellMenu(THauptfenster& f)
{
    QString s;
    for (const char* n : {"ZelleLoeschen", "ZelleEditieren", "speichernunter1"}) {
        QAction* a = aktion(f, n);
        s += a == nullptr ? QStringLiteral("?") : (a->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return s;
}

// Handles an open or save dialog: checks the offered filters and name, then
// types the path and accepts (or cancels when pfad is empty).
inline std::function<void(QDialog*)> dateiWaehlen(const QString& pfad)
{
    return [pfad](QDialog* dlg) {
        auto* fd = qobject_cast<QFileDialog*>(dlg);
        QVERIFY(fd != nullptr);
        QCOMPARE(fd->nameFilters(),
                 QStringList({QStringLiteral("Textdateien (*.txt *.TXT)"), QStringLiteral("Alle Dateien (*)")}));
        QVERIFY(fd->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(fd->defaultSuffix(), QString());
        auto* name = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        QCOMPARE(name->text(), QStringLiteral("akkus.txt"));
        if (pfad.isEmpty()) {
            dlg->reject();
            return;
        }
        // As typing does: a file the dialog preselected in its folder must
        // not win over the name typed (Qt drops it only while the name field
        // has the focus, which offscreen it may not).
        for (auto* ansicht : fd->findChildren<QAbstractItemView*>()) {
            if (ansicht->selectionModel() != nullptr) ansicht->selectionModel()->clearSelection();
        }
        name->setText(pfad);
        dlg->accept();
    };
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
    anzeigenSetzen({[&](const QString& m) { meldungen << m; }, [&](const QString& m) { meldungen << m; }});
    QTimer bediener;
    QObject::connect(&bediener, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            bediener.stop();
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pfad);
            static_cast<QDialog*>(d)->accept();
        }
    });
    bediener.start(10);
    befehl();
    QTextStream(stdout) << meldungen.join(QLatin1Char('\n'));
    anzeigenSetzen({});
    return 0;
}

}  // namespace zellhilfe
