#pragma once
// The dialog that takes a new cell.

#include <QDialog>

class TZelleHinzufuegenDialog : public QDialog {
    Q_OBJECT

public:
    explicit TZelleHinzufuegenDialog(QWidget* owner);
    ~TZelleHinzufuegenDialog() override;

public slots:
    void pb_abbruchOnClick();
    void pb_okHinzufuegenOnClick();
};

extern TZelleHinzufuegenDialog* ZelleHinzufuegenDialog;
