/*
 * Shared styling for the forms: label colour, pixel-sized fonts and text colour.
 */
#include "app/form_fonts.h"

#include <QPalette>
#include <QWidget>

QColor LabelColour() { return QColor(36, 44, 53); }

QFont PixelFont(const char* family, int pixels, bool bold) {
  QFont font(QString::fromUtf8(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Changes a copy of the widget's palette, so its other colour roles stay.
void SetTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  widget.setPalette(palette);
}
