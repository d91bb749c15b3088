#pragma once
// The About box: name and version, terms of use, disclaimer and where to
// find the forum and the latest version. Made once at start and reused.

#include <QDialog>
#include <memory>

QT_BEGIN_NAMESPACE
namespace Ui {
class TAboutBox;
}
QT_END_NAMESPACE

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

private:
    std::unique_ptr<Ui::TAboutBox> ui;
};

extern TAboutBox* AboutBox;
