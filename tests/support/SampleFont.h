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

/// "Blocks" as a tool writes it when its glyphs do not fit on one page: "B" lies on a second page.
inline constexpr std::string_view twoPageSampleFontXml = R"(<?xml version="1.0"?>
<font>
  <info face="Blocks" size="4" bold="0" italic="0" unicode="1" smooth="1" padding="0,0,0,0" spacing="2,2"/>
  <common lineHeight="6" base="4" scaleW="8" scaleH="4" pages="2" packed="0"/>
  <pages>
    <page id="0" file="Blocks_0.png"/>
    <page id="1" file="Blocks_1.png"/>
  </pages>
  <chars count="3">
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="3" page="0" chnl="15"/>
    <char id="65" x="0" y="0" width="4" height="4" xoffset="0" yoffset="0" xadvance="5" page="0" chnl="15"/>
    <char id="66" x="0" y="0" width="2" height="2" xoffset="1" yoffset="2" xadvance="5" page="1" chnl="15"/>
  </chars>
</font>
)";

/// "Blocks" in the text form of the same format.
inline constexpr std::string_view sampleFontText =
    R"(info face="Blocks" size=4 bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2
common lineHeight=6 base=4 scaleW=8 scaleH=4 pages=1 packed=0
page id=0 file="Blocks.png"
chars count=3
char id=32   x=0     y=0     width=0     height=0     xoffset=0     yoffset=0     xadvance=3     page=0  chnl=15
char id=65   x=0     y=0     width=4     height=4     xoffset=0     yoffset=0     xadvance=5     page=0  chnl=15
char id=66   x=6     y=2     width=2     height=2     xoffset=1     yoffset=2     xadvance=5     page=0  chnl=15
kernings count=1
kerning first=65  second=66  amount=-2
)";

inline Ref<BitmapData> sampleFontPage()
{
    return bitmapOf({"WW..", "WW.Y"}, 2);
}

} // namespace dve::test
