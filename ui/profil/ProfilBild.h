#pragma once
// A small picture of one pass through the load profile: the load over
// time, current (A and % at today's "max. Strom") on the left scale, power
// (W) on the right one.

#include <QWidget>
#include <vector>

#include "core/packs/flugannahmen.h"

class ProfilBild : public QWidget {
    Q_OBJECT

public:
    explicit ProfilBild(QWidget* parent = nullptr);

    // maxStrom <= 0 (the field is empty): % is drawn as % of nothing, 0 A.
    void setzen(const std::vector<FlugAbschnitt>& profil, double maxStrom);

    // The picture's highest current in A and power in W (0 without).
    double hoechsterStrom() const { return stromMax_; }
    double hoechsteLeistung() const { return leistungMax_; }

    QSize sizeHint() const override { return {420, 140}; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    struct Stueck {
        double anfang, ende;  // s
        double wert;          // A or W
        bool leistung;
    };
    std::vector<Stueck> stuecke_;
    double dauer_ = 0;
    double stromMax_ = 0;
    double leistungMax_ = 0;
};
