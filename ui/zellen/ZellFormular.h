#pragma once
// The "Zellen-Daten" group shared by the three cell dialogs: ten fields in
// row order, their input rules, showing a cell and reading the texts back.

#include <QGroupBox>
#include <QList>
#include <QValidator>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/zellen/zelle.h"
#include "core/zellen/zelleingabe.h"

class QLabel;
class QLineEdit;

namespace Ui {
class ZellFormular;
}

// Accepts only what code page 1252 can hold and what fits in one line of the
// cell file (254 bytes), so nothing typed is ever changed silently.
class Cp1252Validator : public QValidator {
public:
    static constexpr int maxLaenge = 254;
    using QValidator::QValidator;
    State validate(QString& eingabe, int& pos) const override;
};

class ZellFormular : public QGroupBox {
    Q_OBJECT

public:
    explicit ZellFormular(QWidget* parent = nullptr);
    ~ZellFormular() override;

    // For the delete dialog: every field disabled, the type a plain edit of
    // the supplier's width instead of the editable list.
    void nurLesen();

    // The texts of the ten fields in row order, as code page 1252 bytes.
    FeldTexte texte() const;

    // Shows a cell: numbers with the locale's decimal separator, one place
    // (four for the internal resistance).
    void zeigen(const zelle& z);

    // Checks the ten fields in row order. Returns the cell when every field
    // is complete and converts; otherwise tells the user what is wrong with
    // the first field that is not, puts the focus there and returns nothing.
    std::optional<zelle> pruefen();

    // Says what the cell file makes of the texts ("Anbieter „Shop,Zwei“ wird
    // als „Shop.Zwei“ gespeichert: ..."), before a cell of them is stored;
    // nothing when they stay as typed.
    static void anpassungenMelden(const FeldTexte& texte);

    // The fields in row order, the order the Tab key visits them.
    QList<QWidget*> tabFolge() const;

private:
    // Beside each current given as a C-rate: the current it stores ("= 99,0
    // A"), or why it cannot ("Kapazität fehlt"), before anything is taken.
    void stroemeAnzeigen();

    std::unique_ptr<Ui::ZellFormular> ui;
    QLabel* stromDauerA_ = nullptr;
    QLabel* stromKurzA_ = nullptr;
    // The type field: the list of the form, or the plain edit of nurLesen().
    QWidget* akkutyp = nullptr;
};

// Back and forward through a copy of the cell table in a form; shared by the
// edit and delete dialogs. With no cell, the buttons do nothing. `position`,
// when given, tells which cell is shown: "Zelle 3 von 12".
class ZellBlaettern {
public:
    ZellBlaettern(ZellFormular* formular, std::vector<zelle> zellen, QLabel* position = nullptr);
    void vor();
    void zurueck();
    // Whether vor() and zurueck() would show another cell.
    bool kannVor() const { return index_ < anzahl() - 1; }
    bool kannZurueck() const { return index_ > 0; }
    std::int32_t index() const { return index_; }
    std::int32_t anzahl() const { return static_cast<std::int32_t>(zellen_.size()); }

    // The cell shown, as the copy holds it; only while there is one.
    const zelle& aktuelle() const { return zellen_.at(static_cast<std::size_t>(index_)); }
    // Whether a field's text differs from the text the form showed for it.
    bool geaendert() const;
    // The copy takes `z` in place of the cell shown; paging back shows it.
    void ersetzen(const zelle& z);

private:
    void zeigen();

    ZellFormular* formular_;
    std::vector<zelle> zellen_;
    QLabel* position_;
    FeldTexte gezeigt_{};
    std::int32_t index_ = 0;
};

// Sets the Tab order along the widgets given, and round to the first.
void tabFolgeSetzen(const QList<QWidget*>& folge);
