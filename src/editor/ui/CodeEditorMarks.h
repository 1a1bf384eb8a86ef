#pragma once

// The numbers of the editor's margins, markers and indicators, shared by the
// files of CodeEditor.
namespace codeeditormarks {

inline constexpr int kLineNumberMargin = 0;
inline constexpr int kSymbolMargin = 1;

inline constexpr int kBookmarkMarker = 1;
inline constexpr int kHighlightMarker = 2;
inline constexpr int kHighlightArrowMarker = 3;
inline constexpr int kErrorMarker = 4;

// Containers' indicators start at 8 (INDIC_CONTAINER); lexers use those below.
inline constexpr int kErrorIndicator = 8;

}  // namespace codeeditormarks
