#pragma once
// Draws the grid's cells as the style's item view does, with one text
// layout per cell instead of the several the style makes (sizes, eliding,
// drawing). Only where that gives the same pixels: a cell with the focus,
// a text that needs eliding or wrapping, an icon or a check box goes the
// style's way, and a style whose cells come out different at all (checked
// once per style, font and palette by drawing a cell both ways) is left to
// draw every cell itself.

#include <QFont>
#include <QStyledItemDelegate>

class QStyle;

class Zellenmaler : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Whether cells like this one take the short way; false forces every
    // cell the style's way.
    bool schnell(const QStyleOptionViewItem& option) const;
    void schnellErlauben(bool erlaubt) { erlaubt_ = erlaubt; }

private:
    // The style's text drawing for one line that fits; false where it does
    // not, having drawn nothing.
    static bool kurzZeichnen(QPainter& maler, const QStyleOptionViewItem& option, const QStyle& stil);
    bool gleichWieStil(const QStyleOptionViewItem& option, const QStyle& stil) const;

    bool erlaubt_ = true;
    // What the last check was made for, and its answer.
    mutable const QStyle* geprueftStil_ = nullptr;
    mutable QFont geprueftSchrift_;
    mutable qint64 geprueftFarben_ = 0;
    mutable bool gleich_ = false;
};
