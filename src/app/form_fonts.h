#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The families the forms ask for; the system puts in metric-compatible fonts.
inline constexpr char kTimesNewRoman[] = "Times New Roman";
inline constexpr char kMsSansSerif[] = "MS Sans Serif";
inline constexpr int kFormFontPixels = 16;

// The colour of the forms' labels: red 36, green 44, blue 53.
QColor LabelColour();

// A font of `family` whose height is `pixels` pixels.
QFont PixelFont(const char* family, int pixels, bool bold);

void SetTextColour(QWidget& widget, const QColor& colour);
