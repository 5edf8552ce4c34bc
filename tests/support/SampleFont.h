#pragma once

#include "support/Pixels.h"

namespace dve::test {

/// The font "Blocks" of size 4, with lines of 6. "A" is a white block of 4 by 4 and "B" a yellow one of 2 by
/// 2, set 1 to the right and 2 down. Both advance by 5 and a space by 3; "B" moves 2 closer to an "A" before
/// it.
inline constexpr std::string_view sampleFontXml = R"(<font>
  <info face="Blocks" size="4"/>
  <common lineHeight="6" base="4"/>
  <pages><page id="0" file="Blocks.png"/></pages>
  <chars>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="3"/>
    <char id="65" x="0" y="0" width="4" height="4" xoffset="0" yoffset="0" xadvance="5"/>
    <char id="66" x="6" y="2" width="2" height="2" xoffset="1" yoffset="2" xadvance="5"/>
  </chars>
  <kernings><kerning first="65" second="66" amount="-2"/></kernings>
</font>)";

inline Ref<BitmapData> sampleFontPage()
{
    return bitmapOf({"WW..", "WW.Y"}, 2);
}

} // namespace dve::test
