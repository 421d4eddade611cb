#include "palette_colours.h"

#include <QApplication>
#include <QEvent>
#include <cmath>

#include "u_vantrel1.h"

namespace vantrel {
namespace {

// Text needs 4.5:1 (WCAG AA). The grid's lines, the palette's mid colour, are
// kept where they stand out from the cells at all, and else take about the
// contrast of the light palette's (light grey on white, 2:1).
constexpr double kTextContrast = 4.5;
constexpr double kLinesVanish = 1.5;
constexpr double kLineContrast = 2.0;

const QColor kLinkBlue(Qt::blue);
const QColor kLightLinkBlue(0x8a, 0xb4, 0xf8);

double Luminance(const QColor& colour) {
  auto channel = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

// `from` moved towards `to` until it has `ratio` against `background`, or
// `to` itself.
QColor Towards(const QColor& from, const QColor& to, const QColor& background, double ratio) {
  for (int step = 1; step <= 10; ++step) {
    const double t = step / 10.0;
    const QColor mixed =
        QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                         static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                         static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
    if (ContrastRatio(mixed, background) >= ratio) return mixed;
  }
  return to;
}

// Sets the role as the widget's own, so that no palette that reaches it from
// its parent or the application replaces it.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  if (palette.isBrushSet(QPalette::Active, role) && palette.color(role) == colour) return;
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

PaletteColours::PaletteColours(TForm1& form) : QObject(&form), form_(form) {
  Apply();
  form.installEventFilter(this);
}

void PaletteColours::Apply() {
  const QPalette theme = QApplication::palette(&form_);
  // The window's background is the button face.
  SetColour(&form_, QPalette::Window, theme.color(QPalette::Button));

  SetColour(form_.Memo3, QPalette::Text, Qt::black);

  const QColor window = form_.palette().color(QPalette::Window);
  QColor link = kLinkBlue;
  for (const QColor& candidate : {kLinkBlue, theme.color(QPalette::Link), kLightLinkBlue,
                                  theme.color(QPalette::WindowText)}) {
    link = candidate;
    if (ContrastRatio(candidate, window) >= kTextContrast) break;
  }
  SetColour(form_.StaticText1, QPalette::WindowText, link);

  const QColor base = theme.color(QPalette::Base);
  const QColor mid = theme.color(QPalette::Mid);
  SetColour(form_.StringGrid1, QPalette::Mid,
            ContrastRatio(mid, base) >= kLinesVanish
                ? mid
                : Towards(mid, theme.color(QPalette::Text), base, kLineContrast));
}

bool PaletteColours::eventFilter(QObject* watched, QEvent* event) {
  // A new application palette reaches a window as a change of its own.
  if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange) {
    Apply();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vantrel
