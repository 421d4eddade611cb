#include "sheet_font.h"

#include <QStringList>

namespace vantrel {

QFont SheetFont(double pointSize, TextStyle style) {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("sans-serif")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(pointSize);
  font.setBold(style == TextStyle::Bold);
  font.setItalic(style == TextStyle::Italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  // Without ligatures a PDF's text extracts as it was written ("fi", not
  // one glyph for both).
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

}  // namespace vantrel
