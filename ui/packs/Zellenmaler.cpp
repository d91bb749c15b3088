/*
 * Paints table cells by a short way of its own where that gives the same picture as the style, and
 * through QStyledItemDelegate otherwise. paint completes the option, schnell decides whether the
 * cell qualifies, and kurzZeichnen draws it or declines. Whether both ways agree is found by
 * drawing samples with each and comparing the images; the answer is remembered for the last style,
 * font and palette.
 */
#include "ui/packs/Zellenmaler.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <QWidget>
#include <algorithm>

namespace {

const QStyle& stilVon(const QStyleOptionViewItem& option)
{
    return option.widget != nullptr ? *option.widget->style() : *QApplication::style();
}

}  // namespace

// Draws the background panel and one line of text. It returns false before touching the painter if
// the text does not fit on one line, so the caller can still let the style draw the cell.
bool Zellenmaler::kurzZeichnen(QPainter& maler, const QStyleOptionViewItem& option, const QStyle& stil)
{
    // The text's room and placement as the style's item view computes
    // them for a cell with text only.
    const int rand = stil.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect textRaum = option.rect.adjusted(rand, 0, -rand, 0);
    if (option.text.isEmpty()) {
        maler.save();
        maler.setClipRect(option.rect);
        stil.drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &maler, option.widget);
        maler.restore();
        return true;
    }
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    QTextLayout satz(option.text, option.font);
    satz.setTextOption(textOption);
    satz.beginLayout();
    QTextLine zeile = satz.createLine();
    if (zeile.isValid()) {
        zeile.setLineWidth(textRaum.width());
        zeile.setPosition(QPointF(0, 0));
    }
    // A second line exists only if the text contains a line break, since ManualWrap does not wrap
    // at the width. Text that is too wide is caught by its natural width below.
    const bool weitere = satz.createLine().isValid();
    satz.endLayout();
    if (!zeile.isValid() || weitere || zeile.naturalTextWidth() > textRaum.width()) return false;
    const QRect lage = QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment,
                                           satz.boundingRect().size().toSize(), textRaum);

    maler.save();
    maler.setClipRect(option.rect);
    stil.drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &maler, option.widget);
    QPalette::ColorGroup gruppe = option.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (gruppe == QPalette::Normal && !(option.state & QStyle::State_Active)) gruppe = QPalette::Inactive;
    maler.setPen(option.palette.color(
        gruppe, option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    // Only the top comes from the aligned rectangle. The layout already aligns the text
    // horizontally within the line width, so using the left edge of lage as well would shift it
    // twice.
    satz.draw(&maler, QPointF(textRaum.x(), lage.top()));
    maler.restore();
    return true;
}

bool Zellenmaler::gleichWieStil(const QStyleOptionViewItem& option, const QStyle& stil) const
{
    // Only the last combination is kept; a change of style, font or palette draws the samples
    // again.
    if (geprueftStil_ == &stil && geprueftSchrift_ == option.font && geprueftFarben_ == option.palette.cacheKey())
        return gleich_;
    geprueftStil_ = &stil;
    geprueftSchrift_ = option.font;
    geprueftFarben_ = option.palette.cacheKey();
    // A number and a name, plain and selected, both ways.
    gleich_ = true;
    for (const QString& text : {QStringLiteral("1234,5"), QStringLiteral("Zelle Ä 42")}) {
        for (const bool gewaehlt : {false, true}) {
            QStyleOptionViewItem probe = option;
            probe.text = text;
            // Wide and high enough for the sample texts, whatever the size of the real cell.
            probe.rect = QRect(QPoint(0, 0), QSize(200, std::max(option.rect.height(), 24)));
            probe.state.setFlag(QStyle::State_Selected, gewaehlt);
            QImage bilder[2];
            for (int weg = 0; weg < 2; ++weg) {
                bilder[weg] = QImage(probe.rect.size(), QImage::Format_ARGB32_Premultiplied);
                bilder[weg].fill(Qt::white);
                QPainter maler(&bilder[weg]);
                if (weg == 0)
                    stil.drawControl(QStyle::CE_ItemViewItem, &probe, &maler, probe.widget);
                else
                    (void)kurzZeichnen(maler, probe, stil);
            }
            gleich_ = gleich_ && bilder[0] == bilder[1];
        }
    }
    return gleich_;
}

bool Zellenmaler::schnell(const QStyleOptionViewItem& option) const
{
    using F = QStyleOptionViewItem::ViewItemFeature;
    // Focus, editing, check boxes, icons and wrapped text are not handled by kurzZeichnen. The
    // comparison stands last because it may draw images, and cells excluded by the flags never
    // reach it.
    return erlaubt_ && !(option.state & (QStyle::State_HasFocus | QStyle::State_Editing)) &&
           !(option.features & (F::HasCheckIndicator | F::HasDecoration | F::WrapText)) &&
           gleichWieStil(option, stilVon(option));
}

void Zellenmaler::paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    if (schnell(o) && kurzZeichnen(*maler, o, stilVon(o))) return;
    // Gets the untouched option, because the base class fills in its own copy from the index.
    QStyledItemDelegate::paint(maler, option, index);
}
