#pragma once
// The About box: name and version, terms of use, disclaimer and where the
// README and the licence are installed. Made once at start and reused.

#include <QDialog>
#include <QStringList>
#include <memory>

QT_BEGIN_NAMESPACE
namespace Ui {
class TAboutBox;
}
QT_END_NAMESPACE

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    // `dokuOrdner` empty: dokuOrdner().
    explicit TAboutBox(QWidget* parent = nullptr, const QString& dokuOrdner = {});
    ~TAboutBox() override;

    // The 16 lines of the text for a documentation folder: the terms (1-4),
    // the disclaimer (6-7), the rights line (9), a label and the README's
    // path (12-13), a label and the licence's path (15-16); the rest empty.
    static QStringList zeilen(const QString& dokuOrdner);
    // Where the README and the licence are: the documentation folder beside
    // the program's bin folder when it is installed there, otherwise the one
    // of the prefix this build installs to.
    static QString dokuOrdner();

private:
    std::unique_ptr<Ui::TAboutBox> ui;
};

extern TAboutBox* AboutBox;
