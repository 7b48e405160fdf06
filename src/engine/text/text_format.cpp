/*
 * Names the fields of both structs for Fields, then checks the ranges that typesetting and
 * painting rely on.
 */
#include "engine/text/text_format.h"

#include "engine/io/resources.h"
#include "engine/text/font.h"

void TextFormat::Describe(Fields& field) {
  field("font", font);
  field("fontSize", fontSize);
  field("align", align);
  field("verticalAlign", verticalAlign);
  field("wrap", wrap);
  field("lineSpacing", lineSpacing);
  field("bestFit", bestFit);
  field("minSize", minSize);
  field("maxSize", maxSize);
  field("language", language);
  // A maxSize of 0 passes because best fit then starts from fontSize; the other two sizes have no
  // such meaning for 0.
  field.Require(fontSize > 0 && minSize > 0 && maxSize >= 0, "a font size must be above 0");
  field.Require(lineSpacing > 0, "lineSpacing must be above 0");
}

void TextStyle::Describe(Fields& field) {
  field("outlineWidth", outlineWidth);
  field("outlineColor", outlineColor);
  field("shadowOffset", shadowOffset);
  field("shadowColor", shadowColor);
  field("gradient", gradient);
  field.Require(outlineWidth >= 0, "outlineWidth must not be below 0");
}
