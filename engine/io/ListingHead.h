#pragma once
// The lines with which the engine's listings begin: the banner that the print file and the
// screen open with, the print file's lines on the manual and the heading of the screen's
// table of maximum dimensions. The recognition of those files reads the same lines.
#include <array>
#include <string_view>

namespace engine {

// The banner's first line, followed by the version.
inline constexpr std::string_view kBannerVersionLine = " Program GRADIX Version ";
inline constexpr std::array<std::string_view, 3> kBannerLines = {
    " GRADIX performs (partial) (detrended) (canonical) correspondence analysis,",
    " principal components analysis and redundancy analysis.",
    "",
};
inline constexpr std::array<std::string_view, 2> kManualLines = {
    " For explanation of the input/output see the engine's manual,",
    " docs/engine.md in the program suite.",
};
inline constexpr std::array<std::string_view, 2> kDimensionsHeading = {
    " **** Current maximum dimensions (ask for long dialogue to change) ****",
    " Symbol            Maximum number of",
};
// The symbol of the table's first row, the samples.
inline constexpr std::string_view kSamplesSymbol = " MMAX   = ";

}  // namespace engine
