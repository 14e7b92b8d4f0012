/*
 * Builds a font by calling setters even for values that are already Qt's defaults, because Qt
 * records which attributes were set explicitly and can fill in the others from another font.
 */
#include "resources/plain_font.h"

#include <QStringList>

namespace figures {

QFont PlainFont(const QString& family, QFont::StyleHint hint) {
    QFont font;
    font.setFamily(family);
    font.setFamilies(QStringList{family});
    font.setStyleName(QString());
    // The hint comes into play when the family is not installed, steering Qt towards a serif or
    // sans-serif substitute.
    font.setStyleHint(hint, QFont::PreferDefault);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setStretch(QFont::AnyStretch); // the face's own width: a narrow face stays narrow
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setWordSpacing(0);
    font.setCapitalization(QFont::MixedCase);
    font.setKerning(true);
    font.setUnderline(false);
    font.setOverline(false);
    font.setStrikeOut(false);
    font.setFixedPitch(false);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    return font;
}

} // namespace figures
