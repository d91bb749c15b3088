#pragma once
// The dialog that takes a new cell.

#include <QDialog>
#include <memory>

struct ZellFelder;

namespace Ui {
class TZelleHinzufuegenDialog;
}

class TZelleHinzufuegenDialog : public QDialog {
    Q_OBJECT

public:
    explicit TZelleHinzufuegenDialog(QWidget* owner);
    ~TZelleHinzufuegenDialog() override;

    // The fields, read by the add command after the dialog has closed.
    ZellFelder felder() const;

public slots:
    void pb_abbruchOnClick();
    void pb_okHinzufuegenOnClick();

private:
    std::unique_ptr<Ui::TZelleHinzufuegenDialog> ui;
};

extern TZelleHinzufuegenDialog* ZelleHinzufuegenDialog;
